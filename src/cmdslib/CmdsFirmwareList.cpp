// The firmware list service: one HTTP(S) GET of "<address>?model=<model>", answered with
// a JSON object (the format is in the README):
//   {"model": "VX-420T", "latest": "V1.00.48", "link": "http://.../VX-420T_V1.00.48.bin",
//    "released": "2026-01-05", "size": 183204, "notes": "..."}
// The request runs a local event loop on the caller's thread (the program's printer
// thread), bounded by a time-out, so a silent service never hangs the caller.
#include "CmdsExport.h"
#include "CmdsState.h"
#include "CmdsText.h"
#include "PrtCommandsApi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <optional>

namespace
{

constexpr int ServiceTimeoutMs = 10000;
constexpr qint64 MaxAnswerBytes = 64 * 1024;

struct FirmwareListAnswer {
    QString latest, link, released, size, notes;
};

QString fromCaller(const char16_t *text)
{
    return text ? QString::fromStdU16String(cmds::FromCaller(text)) : QString();
}

/// The request URL, or an invalid one when the address is not http or https.
QUrl requestUrl(const QString &address, const QString &model)
{
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("model"), model);
    url.setQuery(query);
    return url;
}

/// The body of a GET, nothing on any failure (no answer, an HTTP error, the time-out).
std::optional<QByteArray> get(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(ServiceTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A timer of this scope: nothing of this library may outlive the call, since the
    // program unloads the library (a pending single-shot timer would call into it).
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(ServiceTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        return std::nullopt;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return std::nullopt;
    return reply->read(MaxAnswerBytes);
}

std::optional<FirmwareListAnswer> parse(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue latest = object.value(QStringLiteral("latest"));
    if (!latest.isString() || latest.toString().trimmed().isEmpty())
        return std::nullopt;
    FirmwareListAnswer answer;
    answer.latest = latest.toString().trimmed();
    answer.link = object.value(QStringLiteral("link")).toString();
    answer.released = object.value(QStringLiteral("released")).toString();
    const QJsonValue size = object.value(QStringLiteral("size"));
    answer.size = size.isDouble() ? QString::number(qint64(size.toDouble())) : QString();
    answer.notes = object.value(QStringLiteral("notes")).toString();
    return answer;
}

void copyOut(const QString &text, char16_t *buffer, int capacity)
{
    cmds::CopyOut(text.toStdU16String(), buffer, capacity);
}

} // namespace

CMDS_EXPORT bool Cmds_GetPrtFirmwareLastOutputInfo(const char16_t *serviceAddress, const char16_t *model,
                                                   char16_t *latestVersion, char16_t *link, char16_t *answer3,
                                                   char16_t *answer4, char16_t *answer5)
{
    FirmwareListAnswer answer;
    const QUrl url = requestUrl(fromCaller(serviceAddress), fromCaller(model));
    // The request needs the program's application object for its event loop.
    const bool canAsk = url.isValid() && QCoreApplication::instance() != nullptr;
    std::optional<FirmwareListAnswer> parsed;
    if (canAsk) {
        if (const std::optional<QByteArray> body = get(url))
            parsed = parse(*body);
    }
    if (parsed)
        answer = *parsed;
    copyOut(answer.latest, latestVersion, CmdsTextCapacity);
    copyOut(answer.link, link, CmdsTextCapacity);
    copyOut(answer.released, answer3, CmdsTextCapacity);
    copyOut(answer.size, answer4, CmdsTextCapacity);
    copyOut(answer.notes, answer5, CmdsLongTextCapacity);
    cmds::LibraryState::instance().trace("firmware list " + url.toString().toStdString() +
                                         (parsed ? " answered" : " failed"));
    return parsed.has_value();
}

CMDS_CHECK_SIGNATURE(Cmds_GetPrtFirmwareLastOutputInfo);
