#ifndef DOCUMENTFILE_H
#define DOCUMENTFILE_H

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QJsonObject>
#include <QString>

class Project;

// A JSON document opened for reading on behalf of a project, which hears of every refusal through
// its error(): a file that is not there, no regular file or of another kind, text without the
// "project" object, a key that the document lacks. The messages are the kind's own.
class DocumentFile
{
public:
    struct Messages
    {
        // "%1" is the path. Empty: a file that is not there is one that fails to open.
        QString notFound;
        QString openFailed;
        QString wrongSuffix;
        // "%1" is the key, "%2" the path.
        QString missingKey;
    };

    // The key of the object that holds a document's content.
    static inline const QString projectKey = QStringLiteral("project");

    DocumentFile(Project &project, const QString &filePath, const Messages &messages);

    // False, with the error reported, when the file can't be read as a document of the suffix.
    bool open(const QString &suffix);
    QFile &file();
    // The whole text of the open file, mapped where it can be: reading hundreds of megabytes into
    // new memory takes longer than decoding them. It lives as long as this does.
    QByteArrayView mappedText();
    // The "project" object of the text, whose version stamps the project takes at once, before any
    // other check; false, with the error reported, when the text holds none.
    bool readProjectObject(const QByteArray &text, QJsonObject &projectObject);
    // False, with the error reported, when the object lacks the key.
    bool requireKey(const QJsonObject &object, const QString &key);

private:
    void report(const QString &message);

    Project &mProject;
    QString mFilePath;
    Messages mMessages;
    QFile mFile;
    QByteArray mReadText;
};

#endif // DOCUMENTFILE_H
