#include "projects/jsonutils.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace JsonUtils {

namespace {

// The message for the result of a write of the file at filePath, which existed before it or not;
// empty when the file was written.
QString failureMessage(WriteResult result, bool existed, const QString &filePath,
        const QString &errorString, const FailureMessages &messages)
{
    switch (result) {
    case WriteResult::Written:
        break;
    case WriteResult::OpenFailed:
        return (existed ? messages.openFailed : messages.createFailed).arg(filePath);
    case WriteResult::WriteFailed:
        return messages.writeFailed.arg(errorString);
    }
    return QString();
}

} // namespace

WriteResult writeDocument(const QString &filePath, const QJsonObject &object, QString &errorString)
{
    return writeDocument(filePath, object, {}, errorString);
}

WriteResult writeDocument(const QString &filePath, const QJsonObject &object,
        const QList<LargeString> &largeStrings, QString &errorString)
{
    QSaveFile file(filePath);
    const WriteResult result = writeDocumentUncommitted(file, object, largeStrings, errorString);
    if (result != WriteResult::Written)
        return result;
    if (!file.commit()) {
        errorString = file.errorString();
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}

WriteResult writeDocumentUncommitted(QSaveFile &file, const QJsonObject &object,
        const QList<LargeString> &largeStrings, QString &errorString)
{
    if (!file.open(QIODevice::WriteOnly)) {
        errorString = file.errorString();
        return WriteResult::OpenFailed;
    }

    // Where each placeholder sits in the text, quotes left out, in the order of the text.
    struct Splice
    {
        qsizetype position;
        qsizetype length;
        const std::function<QByteArray()> *text;
    };
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    QList<Splice> splices;
    for (const LargeString &string : largeStrings) {
        const QByteArray quoted = '"' + string.placeholder.toUtf8() + '"';
        const qsizetype position = data.indexOf(quoted);
        if (position < 0) {
            errorString = QStringLiteral("A value of the document is missing");
            return WriteResult::WriteFailed;
        }
        splices.append({position + 1, quoted.size() - 2, &string.text});
    }
    std::sort(splices.begin(), splices.end(),
            [](const Splice &a, const Splice &b) { return a.position < b.position; });

    const auto write = [&file](QByteArrayView bytes) {
        return file.write(bytes.data(), bytes.size()) == bytes.size();
    };
    qsizetype written = 0;
    bool ok = true;
    for (const Splice &splice : std::as_const(splices)) {
        ok = ok && write(QByteArrayView(data).sliced(written, splice.position - written))
                && write((*splice.text)());
        written = splice.position + splice.length;
    }
    ok = ok && write(QByteArrayView(data).sliced(written));
    if (!ok) {
        errorString = file.errorString();
        file.cancelWriting();
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}

QString writeDocument(const QString &filePath, const QJsonObject &object,
        const QList<LargeString> &largeStrings, const FailureMessages &messages)
{
    const bool existed = QFileInfo::exists(filePath);
    QString errorString;
    const WriteResult result = writeDocument(filePath, object, largeStrings, errorString);
    return failureMessage(result, existed, filePath, errorString, messages);
}

QString writeDocumentUncommitted(QSaveFile &file, const QJsonObject &object,
        const QList<LargeString> &largeStrings, const FailureMessages &messages)
{
    const bool existed = QFileInfo::exists(file.fileName());
    QString errorString;
    const WriteResult result = writeDocumentUncommitted(file, object, largeStrings, errorString);
    return failureMessage(result, existed, file.fileName(), errorString, messages);
}

CutText::CutText(QByteArrayView original, qsizetype minimumLength)
    // A value of the document can't be mistaken for a placeholder: it can't know this prefix.
    : mPlaceholderPrefix(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // Outside strings JSON has no quotes; inside, a quote ends the string unless an odd number of
    // backslashes comes before it. Text that isn't JSON is copied for the parser to refuse.
    qsizetype copied = 0;
    // The last string before this one, quotes left out: the key when this one is a value.
    QByteArrayView previous;
    qsizetype previousEnd = 0;
    // How many objects and arrays hold the string: a layer's image is at {"project": {"layers":
    // [{"imageData": here.
    int depth = 0;
    for (qsizetype quote = original.indexOf('"'); quote >= 0;) {
        const QByteArrayView between = original.sliced(previousEnd, quote - previousEnd);
        depth += int(
                between.count('{') + between.count('[') - between.count('}') - between.count(']'));
        const qsizetype start = quote + 1;
        bool hasEscape = false;
        bool closed = false;
        qsizetype end = start;
        while (!closed) {
            const qsizetype next = original.indexOf('"', end);
            if (next < 0)
                break;
            const bool backslashBefore = original.sliced(end, next - end).contains('\\');
            hasEscape = hasEscape || backslashBefore;
            qsizetype backslashes = 0;
            while (backslashBefore && original.at(next - backslashes - 1) == '\\')
                ++backslashes;
            end = next + 1;
            closed = backslashes % 2 == 0;
        }
        if (!closed)
            break;
        const QByteArrayView string = original.sliced(start, end - 1 - start);
        const bool isImageData = depth == 4 && previous == "imageData" && between.trimmed() == ":";
        if (isImageData && string.size() >= minimumLength && !hasEscape) {
            mText += original.sliced(copied, start - copied);
            mText += (mPlaceholderPrefix + QString::number(mValues.size())).toLatin1();
            mValues.append(string);
            copied = end - 1;
        }
        previous = string;
        previousEnd = end;
        quote = original.indexOf('"', end);
    }
    mText += original.sliced(copied);
}

const QByteArray &CutText::text() const
{
    return mText;
}

QByteArray CutText::latin1(const QString &value) const
{
    if (value.startsWith(mPlaceholderPrefix)) {
        bool ok = false;
        const qsizetype index = value.mid(mPlaceholderPrefix.size()).toLongLong(&ok);
        if (ok && index >= 0 && index < mValues.size())
            return QByteArray::fromRawData(mValues.at(index).data(), mValues.at(index).size());
    }
    return value.toLatin1();
}

} // namespace JsonUtils
