/*
 * Checks the settings object for textured fills through its public interface: the values it starts
 * with, when it emits change signals, and what copying and resetting do. Three rules run through
 * the tests: a setter signals only if the value differs, a copy signals for just the values it
 * alters, and a reset restores the defaults without a signal. Where signals are counted, the spies
 * are attached after the starting state has been set up, so the counts cover only the calls under
 * test. Each test builds its own objects and can run alone.
 */
#include "imaging/texturedfillparameters.h"
#include "testregistry.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

class tst_TexturedFillParameters : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void varianceSettersAnnounceOnlyChanges_data();
    void varianceSettersAnnounceOnlyChanges();
    void varianceCopyAnnouncesOnlyChanges();
    void varianceResetIsSilent();
    void typeAnnouncesOnlyChanges();
    void copyTakesEverySetting();
    void copyFromNothingWarns();
    void resetIsSilent();
};

void tst_TexturedFillParameters::initialValues()
{
    const TexturedFillParameters parameters;
    QCOMPARE(parameters.type(), TexturedFillParameters::VarianceFillType);
    for (const TexturedFillVarianceParameter *parameter :
            {parameters.hue(), parameters.saturation(), parameters.lightness()}) {
        QVERIFY(!parameter->isEnabled());
        QCOMPARE(parameter->varianceLowerBound(), 0.0);
        QCOMPARE(parameter->varianceUpperBound(), 0.0);
        // Without a QObject parent, Qt's parent-child deletion does not free these objects, so
        // their lifetime has to be managed another way.
        QVERIFY(!parameter->parent());
    }
    // If two components shared one object, setting the bounds of one would change the other as
    // well.
    QVERIFY(parameters.hue() != parameters.saturation()
            && parameters.saturation() != parameters.lightness());
    QVERIFY(parameters.swatch()->colours().isEmpty());
    QCOMPARE(parameters.swatch()->objectName(), QStringLiteral("texturedFillParametersSwatch"));
}

void tst_TexturedFillParameters::varianceSettersAnnounceOnlyChanges_data()
{
    // Naming the property lets one test body cover three setters through the meta-object. The
    // values below differ from the defaults (false, 0.0 and 0.0), so the first write of each
    // counts as a change.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("enabled") << QByteArray("enabled") << QVariant(true);
    QTest::newRow("lower bound") << QByteArray("varianceLowerBound") << QVariant(-0.2);
    QTest::newRow("upper bound") << QByteArray("varianceUpperBound") << QVariant(0.2);
}

void tst_TexturedFillParameters::varianceSettersAnnounceOnlyChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    TexturedFillVarianceParameter parameter;
    // For an unknown name indexOfProperty() gives -1 and so an invalid QMetaProperty. Its write()
    // returns false, so a renamed property fails at the first QVERIFY below.
    const QMetaProperty meta = parameter.metaObject()->property(
            parameter.metaObject()->indexOfProperty(property));
    QSignalSpy spy(&parameter, meta.notifySignal());

    // Writing back the value just read must be accepted and still stay silent.
    QVERIFY(meta.write(&parameter, meta.read(&parameter)));
    QCOMPARE(spy.count(), 0);
    QVERIFY(meta.write(&parameter, value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(meta.read(&parameter), value);
    // The same value a second time: the write succeeds, but the count has to stay at 1.
    QVERIFY(meta.write(&parameter, value));
    QCOMPARE(spy.count(), 1);
}

void tst_TexturedFillParameters::varianceCopyAnnouncesOnlyChanges()
{
    TexturedFillVarianceParameter source;
    source.setEnabled(true);
    source.setVarianceLowerBound(-0.2);
    source.setVarianceUpperBound(0.2);

    TexturedFillVarianceParameter target;
    // The upper bound already equals the source's, so the copy may signal only for the other two
    // values: 1, 1 and 0.
    target.setVarianceUpperBound(0.2);
    QSignalSpy enabledSpy(&target, &TexturedFillVarianceParameter::enabledChanged);
    QSignalSpy lowerSpy(&target, &TexturedFillVarianceParameter::varianceLowerBoundChanged);
    QSignalSpy upperSpy(&target, &TexturedFillVarianceParameter::varianceUpperBoundChanged);
    target.copy(source);
    QCOMPARE(enabledSpy.count(), 1);
    QCOMPARE(lowerSpy.count(), 1);
    QCOMPARE(upperSpy.count(), 0);
    QVERIFY(target.isEnabled());
    QCOMPARE(target.varianceLowerBound(), -0.2);
    QCOMPARE(target.varianceUpperBound(), 0.2);

    target.copy(source);
    // The first copy left 1 + 1 + 0 = 2 signals. The second finds equal values and must add none.
    QCOMPARE(enabledSpy.count() + lowerSpy.count() + upperSpy.count(), 2);
}

void tst_TexturedFillParameters::varianceResetIsSilent()
{
    TexturedFillVarianceParameter parameter;
    // Values away from the defaults give the reset something to change; on a fresh object a count
    // of 0 signals would prove nothing.
    parameter.setEnabled(true);
    parameter.setVarianceLowerBound(-0.5);
    parameter.setVarianceUpperBound(0.5);
    QSignalSpy enabledSpy(&parameter, &TexturedFillVarianceParameter::enabledChanged);
    QSignalSpy lowerSpy(&parameter, &TexturedFillVarianceParameter::varianceLowerBoundChanged);
    QSignalSpy upperSpy(&parameter, &TexturedFillVarianceParameter::varianceUpperBoundChanged);
    parameter.reset();
    QVERIFY(!parameter.isEnabled());
    QCOMPARE(parameter.varianceLowerBound(), 0.0);
    QCOMPARE(parameter.varianceUpperBound(), 0.0);
    QCOMPARE(enabledSpy.count() + lowerSpy.count() + upperSpy.count(), 0);
}

void tst_TexturedFillParameters::typeAnnouncesOnlyChanges()
{
    TexturedFillParameters parameters;
    QSignalSpy spy(&parameters, &TexturedFillParameters::typeChanged);
    // This is the initial type, so setting it is no change.
    parameters.setType(TexturedFillParameters::VarianceFillType);
    QCOMPARE(spy.count(), 0);
    // setProperty() returns true only for a declared property that takes the value. For an
    // undeclared name it would add a dynamic property and return false.
    QVERIFY(parameters.setProperty(
            "type", QVariant::fromValue(TexturedFillParameters::SwatchFillType)));
    QCOMPARE(parameters.type(), TexturedFillParameters::SwatchFillType);
    QCOMPARE(spy.count(), 1);
}

void tst_TexturedFillParameters::copyTakesEverySetting()
{
    TexturedFillParameters source;
    // A different setting is changed on each component, so a copy that skips one or mixes them up
    // fails.
    source.setType(TexturedFillParameters::SwatchFillType);
    source.hue()->setEnabled(true);
    source.saturation()->setVarianceLowerBound(-0.1);
    source.lightness()->setVarianceUpperBound(0.3);
    // The weights add up to 2.5 and must come back as given, 0.5 and 2.0, not scaled to a sum of
    // 1.
    source.swatch()->addColoursWithProbabilities({QColor(Qt::red), QColor(Qt::blue)}, {0.5, 2.0});

    TexturedFillParameters target;
    QSignalSpy typeSpy(&target, &TexturedFillParameters::typeChanged);
    // The spy watches the hue object that exists before the copy. The copy has to write into that
    // object; replacing it would leave the spy without a signal.
    QSignalSpy hueSpy(target.hue(), &TexturedFillVarianceParameter::enabledChanged);
    // Invoked as the settings dialog does.
    QVERIFY(QMetaObject::invokeMethod(&target, "copy", Q_ARG(TexturedFillParameters *, &source)));
    QCOMPARE(target.type(), TexturedFillParameters::SwatchFillType);
    QVERIFY(target.hue()->isEnabled());
    QCOMPARE(target.saturation()->varianceLowerBound(), -0.1);
    QCOMPARE(target.lightness()->varianceUpperBound(), 0.3);
    QCOMPARE(target.swatch()->colours().size(), 2);
    QCOMPARE(target.swatch()->probabilities(), (QList<double>{0.5, 2.0}));
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(hueSpy.count(), 1);

    target.copy(&source);
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(hueSpy.count(), 1);
}

void tst_TexturedFillParameters::copyFromNothingWarns()
{
    TexturedFillParameters parameters;
    parameters.lightness()->setEnabled(true);
    // Has to be set before the call. QtTest also fails the test if the announced warning never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, "Cannot copy textured fill parameters from a null object");
    parameters.copy(nullptr);
    // A null source must leave the existing settings as they were, not reset them.
    QVERIFY(parameters.lightness()->isEnabled());
}

void tst_TexturedFillParameters::resetIsSilent()
{
    TexturedFillParameters parameters;
    parameters.setType(TexturedFillParameters::SwatchFillType);
    parameters.lightness()->setEnabled(true);
    parameters.lightness()->setVarianceLowerBound(-0.2);
    parameters.swatch()->addColoursWithProbabilities({QColor(Qt::red)}, {1.0});
    QSignalSpy typeSpy(&parameters, &TexturedFillParameters::typeChanged);
    QSignalSpy lightnessSpy(parameters.lightness(), &TexturedFillVarianceParameter::enabledChanged);
    parameters.reset();
    QCOMPARE(parameters.type(), TexturedFillParameters::VarianceFillType);
    QVERIFY(!parameters.lightness()->isEnabled());
    QCOMPARE(parameters.lightness()->varianceLowerBound(), 0.0);
    QVERIFY(parameters.swatch()->colours().isEmpty());
    // Colours and probabilities have to be emptied together, or the two lists would differ in
    // length.
    QVERIFY(parameters.swatch()->probabilities().isEmpty());
    QCOMPARE(typeSpy.count(), 0);
    QCOMPARE(lightnessSpy.count(), 0);
}

VEXLO_TEST_GUILESS_MAIN(tst_TexturedFillParameters)

#include "tst_texturedfillparameters.moc"
