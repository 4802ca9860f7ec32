// The firmware list service on loopback, for `make run` and the tests: the utility asks
// it "GET /portal/Vexel/getList?model=NAME" and gets the JSON answer the README
// describes. The answer comes from a folder of firmware images named
// "<MODEL>_<VERSION>.<ext>" (VX-420T_1.4.10.bin): the highest version of the model,
// compared field by field as numbers, with a link under "/firmware/" that serves the
// image. A file "<MODEL>.json" in the folder is served as it is instead, so a test can
// hand out a broken answer.
#pragma once

#include <QDir>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace vexel::sim
{

class UpdateService
{
public:
    static inline const QString ListPath = QStringLiteral("/portal/Vexel/getList");

    explicit UpdateService(const QString &folder, QObject *parent = nullptr);
    ~UpdateService();
    UpdateService(const UpdateService &) = delete;
    UpdateService &operator=(const UpdateService &) = delete;

    // "HOST:PORT" (port 0 picks a free one); false and why when it cannot listen.
    bool listen(const QString &hostPort, QString *error = nullptr);
    quint16 port() const;
    // The list's full address, for the utility's setting.
    QString listAddress() const;

    // The answer for a model: HTTP status and body.
    struct Answer {
        int status = 404;
        QByteArray contentType = "application/json";
        QByteArray body;
    };
    Answer answerFor(const QByteArray &method, const QString &target) const;

private:
    Answer listAnswer(const QString &model) const;
    Answer imageAnswer(const QString &name) const;
    void serve(QTcpSocket *socket);

    QDir m_folder;
    QTcpServer *m_server;
};

// "1.4.10" against "1.4.2" as the printer numbers versions; a letter prefix is skipped.
int compareFirmwareNames(const QString &a, const QString &b);

} // namespace vexel::sim
