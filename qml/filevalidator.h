#ifndef FILEVALIDATOR_H
#define FILEVALIDATOR_H

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Checks, as the user types, that a URL names an existing local file (and, if asked, an image),
// and says why not. Subclasses check more once the file itself is acceptable.
class FileValidator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool fileValid READ isFileValid NOTIFY fileValidChanged)
    Q_PROPERTY(QString fileErrorMessage READ fileErrorMessage WRITE setFileErrorMessage NOTIFY
                    fileErrorMessageChanged)
    Q_PROPERTY(bool treatAsImage READ treatAsImage WRITE setTreatAsImage NOTIFY treatAsImageChanged)

public:
    explicit FileValidator(QObject *parent = nullptr);

    QUrl url() const;
    void setUrl(const QUrl &url);
    bool isFileValid() const;
    QString fileErrorMessage() const;
    void setFileErrorMessage(const QString &message);
    bool treatAsImage() const;
    void setTreatAsImage(bool treatAsImage);

signals:
    void urlChanged();
    void fileValidChanged();
    void fileErrorMessageChanged();
    void treatAsImageChanged();

protected:
    // Runs after the file passed its own checks.
    virtual void validate();

private:
    QUrl mUrl;
    QString mFileErrorMessage;
    bool mTreatAsImage = false;
};

#endif // FILEVALIDATOR_H
