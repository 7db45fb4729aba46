/*
 * Lists the distinct colours of the canvas's image, which a search thread finds and sends back to
 * the model's thread as queued calls. Canvas, project, undo-stack and paste signals end in
 * updateColours(), which raises mGeneration, then starts a search or, if one runs, interrupts it
 * and sets mSearchPending. A result carries the generation it was started with and is dropped if
 * that has moved on; onSearchFinished() then frees the thread and starts the pending search.
 * mSearchThread is non-null from the start of a search until then.
 */
#include "qml/autoswatchmodel.h"

#include "projects/project.h"
#include "qml/autoswatchworker.h"

#include <QLoggingCategory>
#include <QUndoStack>

Q_LOGGING_CATEGORY(lcAutoSwatchModel, "app.autoSwatchModel")

AutoSwatchModel::AutoSwatchModel(QObject *parent)
    : QAbstractListModel(parent)
{}

AutoSwatchModel::~AutoSwatchModel()
{
    qCDebug(lcAutoSwatchModel) << "destructing" << this << "...";
    // The search looks for the interruption once per row, so this wait is short.
    interruptSearch();
    // A QThread must not be destroyed while it runs, and the thread function holds a plain pointer
    // to this model.
    if (mSearchThread)
        mSearchThread->wait();
    qCDebug(lcAutoSwatchModel) << "... destructed";
}

ImageCanvas *AutoSwatchModel::canvas() const
{
    return mCanvas;
}

void AutoSwatchModel::setCanvas(ImageCanvas *canvas)
{
    qCDebug(lcAutoSwatchModel) << "canvas changed to" << canvas;
    if (canvas == mCanvas)
        return;
    if (mCanvas)
        mCanvas->disconnect(this);

    // rowCount() depends on both the list and the canvas, so both change inside one reset.
    beginResetModel();
    mColours.clear();
    mCanvas = canvas;
    endResetModel();
    emit canvasChanged();

    if (mCanvas) {
        connect(mCanvas, &ImageCanvas::projectChanged, this, &AutoSwatchModel::onProjectChanged);
        // A paste's pixels reach the image when it is confirmed, after its undo step.
        connect(mCanvas, &ImageCanvas::pasteSelectionConfirmed, this,
                &AutoSwatchModel::updateColours);
        if (mCanvas->project())
            onProjectChanged();
    }
}

bool AutoSwatchModel::isFindingUniqueColours() const
{
    return mFindingUniqueColours;
}

QString AutoSwatchModel::failureMessage() const
{
    return mFailureMessage;
}

int AutoSwatchModel::rowCount(const QModelIndex &) const
{
    return mCanvas && mCanvas->project() ? int(mColours.size()) : 0;
}

int AutoSwatchModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant AutoSwatchModel::data(const QModelIndex &index, int role) const
{
    if (!mCanvas || !mCanvas->project() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const QColor &colour = mColours.at(index.row());
    switch (role) {
    case ColourRole:
        return colour;
    case ColourHexNameRole:
        return colour.name(QColor::HexArgb);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AutoSwatchModel::roleNames() const
{
    return {{ColourRole, "colour"}, {ColourHexNameRole, "colourHexName"}};
}

void AutoSwatchModel::onProjectChanged()
{
    qCDebug(lcAutoSwatchModel) << "project changed to" << mCanvas->project();
    interruptSearch();
    Project *project = mCanvas->project();
    if (!project) {
        updateColours();
        return;
    }
    // The signal may come again for the same project; a unique connection keeps one edit from
    // asking for two searches.
    connect(project->undoStack(), &QUndoStack::indexChanged, this, &AutoSwatchModel::updateColours,
            Qt::UniqueConnection);
    connect(project, &Project::projectClosed, this, &AutoSwatchModel::onProjectClosed,
            Qt::UniqueConnection);
    updateColours();
}

void AutoSwatchModel::onProjectClosed()
{
    qCDebug(lcAutoSwatchModel) << "project closed";
    interruptSearch();
    updateColours();
}

void AutoSwatchModel::updateColours()
{
    setFailureMessage(QString());
    // Raised before the early return, so that a search still running for a closed project can't
    // deliver its colours.
    ++mGeneration;
    if (!hasLoadedProject()) {
        qCDebug(lcAutoSwatchModel) << "no canvas/project; clearing model";
        interruptSearch();
        mSearchPending = false;
        setFindingUniqueColours(false);
        resetColours({});
        return;
    }

    setFindingUniqueColours(true);
    if (mSearchThread) {
        // The running search is of an older image: stop it, and search the newest image when
        // it has ended.
        interruptSearch();
        mSearchPending = true;
        return;
    }
    startSearch();
}

bool AutoSwatchModel::hasLoadedProject() const
{
    return mCanvas && mCanvas->project() && mCanvas->project()->hasLoaded();
}

void AutoSwatchModel::startSearch()
{
    mSearchPending = false;
    // The image is taken here, on the model's thread; the search works on its own captured copy
    // and never touches the project.
    const QImage image = mCanvas->project()->exportedImage();
    // In 64 bits: a hostile size must not wrap round to a small count.
    if (qint64(image.width()) * image.height() > maximumPixelCount) {
        // The limit is on the pixel count and not on either side: 4096 x 1024 makes 4194304 and
        // passes, 4096 x 1025 makes 4198400 and ends here.
        setFailureMessage(
                tr("Exceeded maximum image dimensions (%1 x %1) supported by the auto swatch "
                   "feature.")
                        .arg(2048));
        setFindingUniqueColours(false);
        return;
    }

    qCDebug(lcAutoSwatchModel) << "starting auto swatch thread to find unique swatches...";
    const int generation = mGeneration;
    // The model outlives the thread: its destructor waits for it.
    AutoSwatchModel *model = this;
    // The worker is made inside the thread function and so belongs to the search thread; with the
    // model as context, its signals are queued to the model's thread.
    mSearchThread.reset(QThread::create([model, image, generation] {
        AutoSwatchWorker worker;
        connect(&worker, &AutoSwatchWorker::foundAllUniqueColours, model,
                [model, generation](const QList<QColor> &colours) {
                    model->onFoundAllUniqueColours(colours, generation);
                });
        connect(&worker, &AutoSwatchWorker::errorOccurred, model,
                [model, generation](const QString &errorMessage) {
                    model->onErrorOccurred(errorMessage, generation);
                });
        worker.findUniqueColours(image);
    }));
    // Connected before start(), as a short search could otherwise finish unheard.
    connect(mSearchThread.get(), &QThread::finished, this, &AutoSwatchModel::onSearchFinished);
    mSearchThread->start();
}

void AutoSwatchModel::interruptSearch()
{
    if (mSearchThread)
        mSearchThread->requestInterruption();
}

// An interrupted search still answers, with part of the colours. If it began at generation 3 and
// an edit has raised mGeneration to 4, that partial list is dropped here.
void AutoSwatchModel::onFoundAllUniqueColours(const QList<QColor> &colours, int generation)
{
    if (generation != mGeneration) {
        qCDebug(lcAutoSwatchModel) << "dropping" << colours.size() << "colours of an older image";
        return;
    }
    qCDebug(lcAutoSwatchModel) << "auto swatch thread finished finding" << colours.size()
                               << "unique swatches; resetting model...";
    // The list goes in first, so whoever hears that the search ended reads the new colours.
    resetColours(colours);
    setFindingUniqueColours(false);
}

void AutoSwatchModel::onErrorOccurred(const QString &errorMessage, int generation)
{
    if (generation != mGeneration)
        return;
    setFailureMessage(errorMessage);
    setFindingUniqueColours(false);
}

// The thread queues its answer before its finished signal, so the result has been handled by the
// time this runs. Resetting mSearchThread lets updateColours() start searches directly again.
void AutoSwatchModel::onSearchFinished()
{
    if (!mSearchThread)
        return;
    // The thread has left its function and ends at once.
    mSearchThread->wait();
    mSearchThread.reset();
    if (mSearchPending && hasLoadedProject())
        startSearch();
}

void AutoSwatchModel::resetColours(const QList<QColor> &colours)
{
    beginResetModel();
    mColours = colours;
    endResetModel();
}

void AutoSwatchModel::setFindingUniqueColours(bool finding)
{
    if (finding == mFindingUniqueColours)
        return;
    mFindingUniqueColours = finding;
    emit findingUniqueColoursChanged();
}

void AutoSwatchModel::setFailureMessage(const QString &failureMessage)
{
    if (failureMessage == mFailureMessage)
        return;
    mFailureMessage = failureMessage;
    emit failureMessageChanged();
}
