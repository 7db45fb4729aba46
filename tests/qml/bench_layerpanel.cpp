// The layer panel of a project with 200 layers of 1024 by 1024 pixels: what drawing its thumbnails
// costs while the list scrolls, while layers are reordered and when one layer is edited (goal: an
// edit draws one thumbnail, a reorder none). Run on demand; see the README.
#include "editor.h"
#include "projects/layeredimageproject.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int layerCount = 200;
constexpr int side = 1024;

// Counts the thumbnails' drawings from one look to the next. Rows scrolled out of the list are
// deleted, so each look adds what every thumbnail drew since the previous one.
class PaintCounter
{
public:
    explicit PaintCounter(const Editor &editor)
        : mEditor(editor)
    {}

    // The drawings since the previous call.
    int look()
    {
        int drawn = 0;
        for (QObject *object : objectTree({mEditor.window(), mEditor.window()->contentItem()})) {
            if (!object->inherits("LayerThumbnailItem"))
                continue;
            const int count = object->property("paintCount").toInt();
            drawn += count - mLastCounts.value(object, 0);
            mLastCounts.insert(object, count);
        }
        return drawn;
    }

private:
    const Editor &mEditor;
    QHash<QObject *, int> mLastCounts;
};

// Lets the window draw until nothing more is drawn.
void settle(PaintCounter &counter, int &drawn)
{
    for (int quiet = 0; quiet < 3;) {
        QTest::qWait(30);
        const int more = counter.look();
        drawn += more;
        quiet = more == 0 ? quiet + 1 : 0;
    }
}

} // namespace

int main(int, char **)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));

    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    project->createNew(side, side, true);
    for (int i = 1; i < layerCount; ++i)
        project->addNewLayer(side, side, true, false);
    editor.focusCanvas();
    QTextStream out(stdout);

    PaintCounter counter(editor);
    int drawn = 0;
    settle(counter, drawn);
    auto *list = qobject_cast<QQuickItem *>(editor.find(QStringLiteral("layerListView")));
    const int rowsShown = int(list->height() / 48) + 1;
    out << "thumbnails drawn for the first view: " << drawn << " (rows in view: " << rowsShown
        << ", layers: " << layerCount << ")" << Qt::endl;

    // Down the whole list and back, half a view at a time.
    drawn = 0;
    QElapsedTimer timer;
    timer.start();
    const qreal end = list->property("contentHeight").toReal() - list->height();
    int steps = 0;
    for (qreal y = 0; y <= end; y += list->height() / 2, ++steps) {
        list->setProperty("contentY", y);
        settle(counter, drawn);
    }
    out << "scrolling through " << layerCount << " rows in " << steps << " steps: " << drawn
        << " thumbnails drawn, " << timer.elapsed() << " ms with settling" << Qt::endl;

    // Reordering the current layer through the list.
    list->setProperty("contentY", 0);
    settle(counter, drawn);
    project->setCurrentLayerIndex(0);
    settle(counter, drawn);
    drawn = 0;
    timer.restart();
    constexpr int moves = 10;
    for (int move = 0; move < moves; ++move) {
        project->moveCurrentLayerDown();
        settle(counter, drawn);
    }
    out << moves << " moves of a layer: " << drawn << " thumbnails drawn (goal 0), "
        << timer.elapsed() << " ms with settling" << Qt::endl;

    // One stroke on the current layer, as the user draws it.
    drawn = 0;
    timer.restart();
    QTest::mouseClick(
            editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(editor.canvas()));
    settle(counter, drawn);
    out << "one edit of a layer: " << drawn << " thumbnails drawn (goal 1), " << timer.elapsed()
        << " ms with settling" << Qt::endl;
    return 0;
}
