#ifndef CANVASGUIDES_H
#define CANVASGUIDES_H

#include "canvas/canvasinputhandler.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>

class CanvasView;
class Project;
class QQuickItem;
class Ruler;

// The rulers and guides of a canvas: whether they show, whether guides are locked, and the drags
// that pull a new guide out of a ruler, move a guide, or drop it back onto its ruler to delete it.
// A drag changes the project only at its release, through one undoable step; until then the guide
// model shows the dragged guide under the cursor. The rulers are items under the canvas item that
// QML creates; they are found once.
class CanvasGuides : public QObject, public CanvasInputHandler
{
    Q_OBJECT

public:
    // The rulers are found among the item's descendants; the view's cursor is in its coordinates.
    CanvasGuides(CanvasView &view, const QQuickItem &item);

    void setProject(Project *project);

    bool areRulersVisible() const;
    void setRulersVisible(bool rulersVisible);
    bool areGuidesVisible() const;
    void setGuidesVisible(bool guidesVisible);
    bool areGuidesLocked() const;
    void setGuidesLocked(bool guidesLocked);

    // Collects the rulers among the canvas's descendant items; only once.
    void findRulers();
    Ruler *rulerAtCursorPos() const;
    Ruler *pressedRuler() const;
    int pressedGuideIndex() const;

    // The first horizontal and the first vertical guide, in the project's order, within
    // maxDistance scene pixels of the point; -1 for none.
    QPair<int, int> guideIndicesClosestToScenePos(const QPointF &scenePos, int maxDistance) const;
    int guideIndexAtCursorPos() const;
    // The positions of the project's guides of one orientation, in the project's order: what
    // selections snap to.
    QList<int> guidePositions(Qt::Orientation orientation) const;
    // Whether a press at the cursor would grab a ruler or a guide.
    bool isOverRuler() const;
    bool isOverGuide() const;

    // Adds vertical guides every horizontalSpacing pixels and horizontal guides every
    // verticalSpacing pixels, leaving out those that exist.
    void addNewGuides(int horizontalSpacing, int verticalSpacing);
    void removeAllGuides();

    // Ends any drag without changing the project.
    void reset();

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

signals:
    void rulersVisibleChanged();
    void guidesVisibleChanged();
    void guidesLockedChanged();
    void pressedRulerChanged();
    // The guide at index follows the cursor, or has stopped following it.
    void existingGuideDragged(int index);

private:
    void setPressedRuler(Ruler *ruler);
    void addNewGuide();
    void moveGuide();
    void removeGuide();
    // The guide's new position at the cursor.
    int cursorPosition(Qt::Orientation orientation) const;

    CanvasView &mView;
    const QQuickItem &mItem;
    Project *mProject = nullptr;
    bool mRulersVisible = true;
    bool mGuidesVisible = true;
    bool mGuidesLocked = false;
    QList<QPointer<Ruler>> mRulers;
    Ruler *mPressedRuler = nullptr;
    int mPressedGuideIndex = -1;
};

#endif // CANVASGUIDES_H
