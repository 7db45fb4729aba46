#include "projects/jsonutils.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace JsonUtils {

WriteResult writeDocument(const QString &filePath, const QJsonObject &object, QString &errorString)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        errorString = file.errorString();
        return WriteResult::OpenFailed;
    }

    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size() || !file.commit()) {
        errorString = file.errorString();
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}

} // namespace JsonUtils
