/*
 * Requests images from the provider without a project, with a current one and after that project
 * has changed, and checks pixels and reported sizes. A manager that supplies TestProject objects
 * lets the test set a colour and look for it in the result.
 */
#include "app/projectimageprovider.h"
#include "app/projectmanager.h"
#include "testproject.h"
#include "testregistry.h"

#include <QTest>

// The "project" image provider hands out the current project's exported image.
class tst_ProjectImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void noProjectGivesNullImage();
    void everyIdentifierGivesTheWholeImage();
};

namespace {

class SingleKindProjectManager : public ProjectManager
{
protected:
    // The cast to TestProject further down relies on this.
    Project *createProject(Project::Type) override { return new TestProject; }
};

} // namespace

void tst_ProjectImageProvider::noProjectGivesNullImage()
{
    ProjectManager manager;
    ProjectImageProvider provider(&manager);
    // Starts as a real size, so the check shows that the provider overwrites it even without an
    // image.
    QSize size(5, 5);
    const QImage image = provider.requestImage(QStringLiteral("anything"), &size, QSize());
    QVERIFY(image.isNull());
    QCOMPARE(size, QImage().size());
    QCOMPARE(provider.imageType(), QQmlImageProviderBase::Image);
}

void tst_ProjectImageProvider::everyIdentifierGivesTheWholeImage()
{
    SingleKindProjectManager manager;
    manager.beginCreation(Project::ImageType);
    auto *project = static_cast<TestProject *>(manager.temporaryProject());
    project->createNew(200);
    QVERIFY(manager.completeCreation());

    ProjectImageProvider provider(&manager);
    QSize size;
    // The requested size of 1 by 1 is ignored: the image comes back as 3 by 2.
    const QImage first = provider.requestImage(QStringLiteral("1"), &size, QSize(1, 1));
    QCOMPARE(size, QSize(3, 2));
    QCOMPARE(first.pixelColor(0, 0), QColor(200, 0, 0));

    // A null size pointer is allowed.
    const QImage second = provider.requestImage(QStringLiteral("other"), nullptr, QSize());
    QCOMPARE(second, first);

    // Made anew for every request.
    project->changeValue(10);
    QCOMPARE(provider.requestImage(QStringLiteral("1"), &size, QSize()).pixelColor(0, 0),
            QColor(10, 0, 0));
}

VEXLO_TEST_MAIN(tst_ProjectImageProvider)
#include "tst_projectimageprovider.moc"
