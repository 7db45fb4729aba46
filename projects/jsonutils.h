#ifndef JSONUTILS_H
#define JSONUTILS_H

#include <QJsonObject>
#include <QString>

// Writing of the program's JSON files: documents and swatch files.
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

} // namespace JsonUtils

#endif // JSONUTILS_H
