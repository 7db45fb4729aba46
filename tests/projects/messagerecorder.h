#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Records every message logged while it lives, as "category: message", with the debug output of
// the categories that the filter rules name switched on. Restores the previous handler and rules
// when it goes.
class MessageRecorder
{
public:
    explicit MessageRecorder(const QString &filterRules)
    {
        lines().clear();
        QLoggingCategory::setFilterRules(filterRules);
        mPreviousHandler = qInstallMessageHandler(record);
    }

    ~MessageRecorder()
    {
        qInstallMessageHandler(mPreviousHandler);
        QLoggingCategory::setFilterRules(QString());
    }

    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // The lines of the categories whose names start with the prefix.
    QStringList linesOf(const QString &categoryPrefix) const
    {
        QStringList matching;
        for (const QString &line : lines()) {
            if (line.startsWith(categoryPrefix))
                matching.append(line);
        }
        return matching;
    }

private:
    static QStringList &lines()
    {
        static QStringList recorded;
        return recorded;
    }

    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        lines().append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    }

    QtMessageHandler mPreviousHandler = nullptr;
};

#endif // MESSAGERECORDER_H
