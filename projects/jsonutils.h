#ifndef JSONUTILS_H
#define JSONUTILS_H

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class QSaveFile;

// Writing and reading of the program's JSON files: documents and swatch files.
namespace JsonUtils {

enum class WriteResult {
    Written,
    // The file could not be opened for writing; the file that was there is untouched.
    OpenFailed,
    // Writing or replacing failed; the file that was there is untouched.
    WriteFailed
};

// Writes the object as an indented document (keys come out sorted) to a new file that replaces
// the one at the path only once it is complete. On failure errorString holds the file's error text.
WriteResult writeDocument(const QString &filePath, const QJsonObject &object, QString &errorString);

// A string value too large to copy into the document's text (a layer's image): the object holds
// the placeholder as the value, and the file gets the text, which must need no escaping (such as
// Base64), in its place. The text is asked for once, when the writer comes to it, so that it can
// still be in the making while the text before it is written, and let go once it is written.
struct LargeString
{
    QString placeholder;
    std::function<QByteArray()> text;
};

// As above, with the large strings written straight from their own memory, in the order in which
// the text holds them.
WriteResult writeDocument(const QString &filePath, const QJsonObject &object,
        const QList<LargeString> &largeStrings, QString &errorString);

// As above, into the save file named after the target path, which is left for the caller to
// commit: a save that writes several files replaces them only once all are written.
WriteResult writeDocumentUncommitted(QSaveFile &file, const QJsonObject &object,
        const QList<LargeString> &largeStrings, QString &errorString);

// What the user is told when a JSON file was not written: "%1" stands for the path in the first
// two, and for the file's error text in the last.
struct FailureMessages
{
    // The file was there before the write.
    QString openFailed;
    // It was not.
    QString createFailed;
    QString writeFailed;
};

// As writeDocument() and writeDocumentUncommitted(), returning the message for the user when the
// write fails; empty when the file was written.
QString writeDocument(const QString &filePath, const QJsonObject &object,
        const QList<LargeString> &largeStrings, const FailureMessages &messages);
QString writeDocumentUncommitted(QSaveFile &file, const QJsonObject &object,
        const QList<LargeString> &largeStrings, const FailureMessages &messages);

// A document's text with its long string values (layer images) cut out, so that the JSON parser
// goes through a short text and never copies them: the text holds a placeholder in the place of
// each, and the values are read from the original text, which must outlive this.
class CutText
{
public:
    // Cuts out the string values of at least minimumLength bytes that hold no escape.
    CutText(QByteArrayView original, qsizetype minimumLength);

    const QByteArray &text() const;
    // The Latin-1 bytes of a string value read from text(): the cut-out value (not copied) for a
    // placeholder, the string's own otherwise.
    QByteArray latin1(const QString &value) const;

private:
    QByteArray mText;
    QString mPlaceholderPrefix;
    QList<QByteArrayView> mValues;
};

} // namespace JsonUtils

#endif // JSONUTILS_H
