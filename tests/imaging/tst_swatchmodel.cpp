/*
 * Checks that SwatchModel follows a Swatch and translates its signals into those of a Qt item
 * model. Each test starts with a fresh three-colour swatch attached to a fresh model, changes the
 * swatch and then inspects the model's signals and rows. Single additions and removals must appear
 * as row changes, whereas bulk additions and copies appear as resets. Detaching and destruction of
 * the swatch are covered too, because the model refers to a swatch owned elsewhere.
 */
#include "imaging/swatchmodel.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The list model of a swatch, checked by the toolkit's model tester throughout.
class tst_SwatchModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rolesAndData();
    void settingTheSameSwatchResetsOnce();
    void settingNullDetaches();
    void addingOneColourInsertsARow();
    void addingSeveralColoursResets();
    void renamingAnnouncesTheName();
    void removingRemovesTheRow();
    void copyingResets();
    void invalidIndicesGiveNothing();
    void swatchDestroyedWhileAttached();

private:
    // Rebuilt by init before every test function and released by cleanup after it, so no test sees
    // another's changes.
    std::unique_ptr<SwatchModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
    std::unique_ptr<Swatch> mSwatch;
};

void tst_SwatchModel::init()
{
    mSwatch = std::make_unique<Swatch>();
    mSwatch->addColour(QStringLiteral("red"), Qt::red);
    mSwatch->addColour(QStringLiteral("green"), QColor(0, 255, 0, 128));
    mSwatch->addColour(QStringLiteral("blue"), Qt::blue);
    mModel = std::make_unique<SwatchModel>();
    // Attached before the swatch is set, so that the reset caused by setSwatch is checked as well.
    // In this mode a broken model rule fails the running test.
    mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    mModel->setSwatch(mSwatch.get());
}

void tst_SwatchModel::cleanup()
{
    // The observer goes before the model and the model before its swatch. Releasing the swatch
    // first would send the model through its handling of a destroyed swatch in every test.
    mTester.reset();
    mModel.reset();
    mSwatch.reset();
}

void tst_SwatchModel::rolesAndData()
{
    // Fixes the role numbers as well as the names: they count up from Qt::UserRole without gaps.
    QCOMPARE(mModel->roleNames(),
            (QHash<int, QByteArray>{{Qt::UserRole, "name"}, {Qt::UserRole + 1, "colour"},
                    {Qt::UserRole + 2, "colourHexName"}}));
    QCOMPARE(mModel->rowCount(), 3);
    const QModelIndex green = mModel->index(1, 0);
    QCOMPARE(green.data(SwatchModel::NameRole).toString(), QStringLiteral("green"));
    QCOMPARE(green.data(SwatchModel::ColourRole).value<QColor>(), QColor(0, 255, 0, 128));
    QCOMPARE(green.data(SwatchModel::ColourHexNameRole).toString(), QStringLiteral("#8000ff00"));
}

void tst_SwatchModel::settingTheSameSwatchResetsOnce()
{
    // A separate model is needed because the fixture's one already has this swatch attached.
    SwatchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    QSignalSpy swatchSpy(&model, &SwatchModel::swatchChanged);
    model.setSwatch(mSwatch.get());
    // Setting the swatch that is already set must do nothing, so both counts stay at one.
    model.setSwatch(mSwatch.get());
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(swatchSpy.size(), 1);
    QCOMPARE(model.rowCount(), 3);
}

void tst_SwatchModel::settingNullDetaches()
{
    mModel->setSwatch(nullptr);
    QCOMPARE(mModel->rowCount(), 0);
    QVERIFY(!mModel->swatch());
    QSignalSpy insertedSpy(mModel.get(), &QAbstractItemModel::rowsInserted);
    // The swatch is still alive and sends its signals, but the detached model must no longer
    // react.
    mSwatch->addColour(QString(), Qt::black);
    QCOMPARE(insertedSpy.size(), 0);
}

void tst_SwatchModel::addingOneColourInsertsARow()
{
    QSignalSpy insertedSpy(mModel.get(), &QAbstractItemModel::rowsInserted);
    mSwatch->addColour(QStringLiteral("black"), Qt::black);
    QCOMPARE(insertedSpy.size(), 1);
    // The arguments are parent, first row and last row. Three colours existed, so the new one is
    // row 3 in both.
    QCOMPARE(insertedSpy.constFirst().at(1).toInt(), 3);
    QCOMPARE(insertedSpy.constFirst().at(2).toInt(), 3);
    QCOMPARE(mModel->index(3, 0).data(SwatchModel::NameRole).toString(), QStringLiteral("black"));
}

void tst_SwatchModel::addingSeveralColoursResets()
{
    QSignalSpy resetSpy(mModel.get(), &QAbstractItemModel::modelReset);
    mSwatch->addColours({Qt::black, Qt::white});
    // Several colours at once are announced as one reset, not as inserted rows.
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(mModel->rowCount(), 5);
}

void tst_SwatchModel::renamingAnnouncesTheName()
{
    QSignalSpy changedSpy(mModel.get(), &QAbstractItemModel::dataChanged);
    mSwatch->renameColour(2, QStringLiteral("sky"));
    QCOMPARE(changedSpy.size(), 1);
    QCOMPARE(changedSpy.constFirst().at(0).toModelIndex().row(), 2);
    QCOMPARE(changedSpy.constFirst().at(1).toModelIndex().row(), 2);
    // The third argument lists the changed roles; a rename must not claim that the colour changed.
    QCOMPARE(changedSpy.constFirst().at(2).value<QList<int>>(), QList<int>{SwatchModel::NameRole});
}

void tst_SwatchModel::removingRemovesTheRow()
{
    QSignalSpy removedSpy(mModel.get(), &QAbstractItemModel::rowsRemoved);
    mSwatch->removeColour(1);
    QCOMPARE(removedSpy.size(), 1);
    QCOMPARE(removedSpy.constFirst().at(1).toInt(), 1);
    QCOMPARE(mModel->rowCount(), 2);
    // Blue moves up from row 2 to row 1 once green is gone.
    QCOMPARE(mModel->index(1, 0).data(SwatchModel::NameRole).toString(), QStringLiteral("blue"));
}

void tst_SwatchModel::copyingResets()
{
    Swatch other;
    other.addColour(QStringLiteral("only"), Qt::yellow);
    QSignalSpy resetSpy(mModel.get(), &QAbstractItemModel::modelReset);
    // The copy is made into the attached swatch, so the model learns of it through that swatch and
    // never meets the source.
    mSwatch->copy(other);
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(mModel->rowCount(), 1);
}

void tst_SwatchModel::invalidIndicesGiveNothing()
{
    QVERIFY(!mModel->data(mModel->index(-1, 0), SwatchModel::NameRole).isValid());
    QVERIFY(!mModel->data(mModel->index(3, 0), SwatchModel::NameRole).isValid());
    // One past the last of the three roles, on a row that exists, so only the role is at fault.
    QVERIFY(!mModel->data(mModel->index(0, 0), Qt::UserRole + 3).isValid());
    SwatchModel empty;
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(!empty.data(QModelIndex(), SwatchModel::NameRole).isValid());
}

void tst_SwatchModel::swatchDestroyedWhileAttached()
{
    QSignalSpy resetSpy(mModel.get(), &QAbstractItemModel::modelReset);
    QSignalSpy swatchSpy(mModel.get(), &SwatchModel::swatchChanged);
    // The swatch goes while the model still refers to it. The model has to drop the reference and
    // announce the loss with one reset and one swatchChanged.
    mSwatch.reset();
    QVERIFY(!mModel->swatch());
    QCOMPARE(mModel->rowCount(), 0);
    QVERIFY(!mModel->index(0, 0).isValid());
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(swatchSpy.size(), 1);

    // The model goes on working with another swatch.
    Swatch next;
    next.addColour(QString(), Qt::gray);
    mModel->setSwatch(&next);
    QCOMPARE(mModel->rowCount(), 1);
    // The local swatch ends with this function while the model lives until cleanup, so it is
    // detached first.
    mModel->setSwatch(nullptr);
}

VEXLO_TEST_MAIN(tst_SwatchModel)
#include "tst_swatchmodel.moc"
