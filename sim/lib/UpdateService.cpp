/*
 * Serves a firmware folder over plain HTTP, one GET per connection. The list page returns
 * "<model>.json" as it is when present, and otherwise builds a JSON answer for the highest version
 * among files named "<model>_<version>.<ext>". The firmware page returns a file's raw bytes.
 * serve() buffers the request head, answers once through answerFor() and closes the connection.
 */
#include "UpdateService.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace vexel::sim
{

namespace
{

constexpr qsizetype MaxRequestHead = 16 * 1024;

// Leading letters are skipped and each dot-separated field becomes a number, a non-numeric field
// counting 0: "v1.10.2" gives 1, 10, 2.
QList<qulonglong> numbersOf(const QString &version)
{
    qsizetype start = 0;
    while (start < version.size() && version.at(start).isLetter())
        ++start;
    QList<qulonglong> numbers;
    for (const QString &field : version.mid(start).split(QLatin1Char('.')))
        numbers.append(field.toULongLong());
    return numbers;
}

QByteArray reasonOf(int status)
{
    // Every status other than 200 and 404 is sent as "Bad Request".
    return status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
}

UpdateService::Answer jsonAnswer(int status, const QJsonObject &object)
{
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

} // namespace

int compareFirmwareNames(const QString &a, const QString &b)
{
    const QList<qulonglong> left = numbersOf(a);
    const QList<qulonglong> right = numbersOf(b);
    // Missing fields count as 0, so "1.2" equals "1.2.0", and "1.10" beats "1.9" because fields
    // compare as numbers.
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        if (left.value(i) != right.value(i))
            return left.value(i) < right.value(i) ? -1 : 1;
    }
    return 0;
}

UpdateService::UpdateService(const QString &folder, QObject *parent)
    : m_folder(folder), m_server(new QTcpServer(parent))
{
    // The server is the context, so the connection goes when the server is deleted.
    QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

UpdateService::~UpdateService()
{
    delete m_server;
}

bool UpdateService::listen(const QString &hostPort, QString *error)
{
    const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
    const QString host = colon <= 0 ? QStringLiteral("127.0.0.1") : hostPort.left(colon);
    bool ok = false;
    const uint port = hostPort.mid(colon + 1).toUInt(&ok);
    const QHostAddress address(host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host);
    if (!ok || port > 65535 || address.isNull()) {
        if (error)
            *error = QStringLiteral("bad --update-service value: %1").arg(hostPort);
        return false;
    }
    // Port 0 leaves the choice to the system; port() then reports it.
    if (!m_server->listen(address, quint16(port))) {
        if (error)
            *error = QStringLiteral("update service: %1").arg(m_server->errorString());
        return false;
    }
    return true;
}

quint16 UpdateService::port() const
{
    return m_server->serverPort();
}

QString UpdateService::listAddress() const
{
    return QStringLiteral("http://%1:%2%3")
        .arg(m_server->serverAddress().toString())
        .arg(port())
        .arg(ListPath);
}

UpdateService::Answer UpdateService::answerFor(const QByteArray &method, const QString &target) const
{
    const QUrl url(target);
    if (method != "GET" || !url.isValid())
        return jsonAnswer(400, {{QStringLiteral("error"), QStringLiteral("bad request")}});
    if (url.path() == ListPath)
        return listAnswer(QUrlQuery(url).queryItemValue(QStringLiteral("model"), QUrl::FullyDecoded));
    if (url.path().startsWith(QLatin1String("/firmware/")))
        return imageAnswer(url.path().mid(10));
    return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("no such page")}});
}

UpdateService::Answer UpdateService::listAnswer(const QString &model) const
{
    // A model with '/' is refused, so the name cannot reach into subfolders.
    if (model.isEmpty() || model.contains(QLatin1Char('/')))
        return jsonAnswer(400, {{QStringLiteral("error"), QStringLiteral("no model")}});
    QFile verbatim(m_folder.filePath(model + QStringLiteral(".json")));
    if (verbatim.open(QIODevice::ReadOnly))
        return {200, "application/json", verbatim.readAll()};
    QFileInfo best;
    QString bestVersion;
    const QString prefix = model + QLatin1Char('_');
    // Files come sorted by name and only a strictly higher version replaces the best, so among
    // equal versions the first name wins.
    for (const QFileInfo &file : m_folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (!file.fileName().startsWith(prefix, Qt::CaseInsensitive) ||
            file.suffix() == QLatin1String("json"))
            continue;
        // The version is the name without its last extension after the prefix: "X1_2.3.1.bin"
        // gives "2.3.1".
        const QString version = file.completeBaseName().mid(prefix.size());
        if (bestVersion.isEmpty() || compareFirmwareNames(version, bestVersion) > 0) {
            best = file;
            bestVersion = version;
        }
    }
    if (bestVersion.isEmpty())
        return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("no firmware for this model")}});
    const QString link = QStringLiteral("http://%1:%2/firmware/%3")
                             .arg(m_server->serverAddress().toString())
                             .arg(port())
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(best.fileName())));
    return jsonAnswer(200, {{QStringLiteral("model"), model},
                            {QStringLiteral("latest"), bestVersion},
                            {QStringLiteral("link"), link},
                            {QStringLiteral("released"), best.lastModified().date().toString(Qt::ISODate)},
                            {QStringLiteral("size"), double(best.size())},
                            {QStringLiteral("notes"), QStringLiteral("Served by the virtual printer.")}});
}

UpdateService::Answer UpdateService::imageAnswer(const QString &name) const
{
    // Only the final name component is used, and names holding '/' are refused as well.
    QFile image(m_folder.filePath(QFileInfo(name).fileName()));
    if (name.contains(QLatin1Char('/')) || !image.open(QIODevice::ReadOnly))
        return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("no such image")}});
    return {200, "application/octet-stream", image.readAll()};
}

// One request per connection: the head is read, the answer sent, the link closed.
void UpdateService::serve(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (socket->property("answered").toBool())
            return;
        // peek() leaves the bytes in the socket; the answer waits for the blank line ending the
        // head, or for 16 KiB when none has arrived by then.
        const QByteArray head = socket->peek(MaxRequestHead);
        if (!head.contains("\r\n\r\n") && head.size() < MaxRequestHead)
            return;
        // Marked before writing, so later readyRead signals on this socket do nothing.
        socket->setProperty("answered", true);
        // Only the request line is looked at: its first word is the method, its second the target;
        // missing words become empty.
        const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
        const Answer answer = answerFor(request.value(0), QString::fromLatin1(request.value(1)));
        // Content-Length is the body's byte count, and "Connection: close" matches the disconnect
        // that follows.
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) +
                      "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    });
}

} // namespace vexel::sim
