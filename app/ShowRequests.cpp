#include "ShowRequests.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cstdio>

namespace tavrin {

namespace {

const QByteArray kShowCommand = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");
constexpr int kRequestTimeoutMs = 5000;

} // namespace

QString ShowRequestSocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("tavrin-show"));
}

ShowRequestServer::ShowRequestServer(std::function<void()> onShow)
    : onShow_(std::move(onShow)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &ShowRequestServer::Accept);
}

bool ShowRequestServer::Listen()
{
    const QString path = ShowRequestSocketPath();
    if (!server_->listen(path)) {
        QLocalServer::removeServer(path);
        if (!server_->listen(path)) {
            std::fprintf(stderr, "tavrin: cannot listen on %s: %s\n", qPrintable(path),
                         qPrintable(server_->errorString()));
            return false;
        }
    }
    // Qt makes the socket rwx for the user alone; reading and writing is
    // all a socket needs.
    QFile::setPermissions(server_->fullServerName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void ShowRequestServer::Accept()
{
    while (QLocalSocket *client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Answer(client); });
        if (client->bytesAvailable() > 0)
            Answer(client);
    }
}

// The command is one short line; more bytes than it has, or other bytes,
// end the connection unanswered.
void ShowRequestServer::Answer(QLocalSocket *client)
{
    if (client->bytesAvailable() < kShowCommand.size() && kShowCommand.startsWith(client->peek(kShowCommand.size())))
        return;
    const QByteArray request = client->readAll();
    if (request == kShowCommand) {
        onShow_();
        client->write(kShownAnswer);
        client->flush();
    }
    client->disconnectFromServer();
}

bool SendShowRequest()
{
    QLocalSocket socket;
    socket.connectToServer(ShowRequestSocketPath());
    if (!socket.waitForConnected(kRequestTimeoutMs))
        return false;
    socket.write(kShowCommand);
    if (!socket.waitForBytesWritten(kRequestTimeoutMs))
        return false;
    QByteArray answer;
    while (answer.size() < kShownAnswer.size() && socket.waitForReadyRead(kRequestTimeoutMs))
        answer += socket.readAll();
    return answer == kShownAnswer;
}

} // namespace tavrin
