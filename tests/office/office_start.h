/*
 * Gives start-up tests a local web server that offers an update, and a fixture that signs it.
 * set_up_publisher makes the key and points the station at the server; publish then signs a
 * release and serves it with its signature and the version file; starts runs the station and tells
 * whether it came up. Special paths let a test starve or flood the download.
 */
#pragma once

#include "frame/update.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace remicon {

/// An HTTP server on loopback. A path that begins with "/slow" gets half of its bytes, "/mute" nothing, and
/// "/endless" bytes without end, or up to 64 MiB, as fast as the station takes them.
class WebServer : public QTcpServer {
public:
    WebServer() {
        // No port is named, so the system picks a free one, and address asks for it.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QIODevice::readyRead, this, [this, socket] { answer(*socket); });
        });
    }
    QString address(const QString& path) const { return QString("http://127.0.0.1:%1").arg(serverPort()) + path; }

    QMap<QString, QByteArray> files;
    qint64 endless_sent = 0;

private:
    void answer(QTcpSocket& socket) {
        // A request can arrive in pieces. Peeking leaves it in the socket until the blank line
        // that ends the headers is there, and the next readyRead tries again.
        if (!socket.peek(4096).endsWith("\r\n\r\n"))
            return;
        const QString path = socket.readAll().split(' ').value(1);
        if (path.startsWith("/endless"))
            return send_without_end(socket);
        const QByteArray body = files.value(path);
        // For /mute the request is read and the connection left open without a reply. /slow
        // announces its full length but sends half: of 10 bytes, 5.
        if (path != "/mute")
            socket.write(QByteArray("HTTP/1.1 ") + (files.contains(path) ? "200 OK" : "404 Not Found") +
                         "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                         (path.startsWith("/slow") ? body.left(body.size() / 2) : body));
    }
    void send_without_end(QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const auto more = [this, &socket] {
            // A 64 KiB block is added while less than 1 MiB is unsent, so memory stays bounded.
            // The total runs across connections and stops at 64 MiB.
            if (socket.bytesToWrite() < (1 << 20) && endless_sent < (64 << 20)) {
                socket.write(QByteArray(1 << 16, 'x'));
                endless_sent += 1 << 16;
            }
        };
        connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        more();
    }
};

class OfficeStart : public testing::Test {
protected:
    /// A key pair made as docs/releases.md says, and a scripting host that notes its arguments.
    void set_up_publisher() {
        output_of("openssl", {"genpkey", "-algorithm", "ed25519", "-out", folder.path("key.pem")});
        output_of("openssl", {"pkey", "-in", folder.path("key.pem"), "-pubout", "-outform", "DER", "-out",
                              folder.path("public.der")});
        // The DER form of an Ed25519 public key ends with the 32 raw key bytes; the station gets
        // just those.
        set_ini("update", "public_key", read_file(folder.path("public.der")).right(32).toBase64());
        // The notes are renamed into place once complete, so a test that sees started does not
        // read half of them.
        set_ini("update", "scripting_host", script("host", "printf '%s\\n' \"$@\" > noting; mv noting started"));
        look_for_updates_at("/version.xml");
    }
    /// Signed, as docs/releases.md says, with the version as the station stores it: "1.10" for 1.1.
    void publish(const QString& version, const QString& path, const QByteArray& content, QString signed_as = {},
                 const QString& filesize = "12345") {
        // "1.1" becomes "1.10". Passing signed_as lets a test sign for another version than the
        // one announced.
        if (signed_as.isEmpty())
            signed_as = QString::number(version.toDouble(), 'f', 2);
        // The signature covers a line with the version as well as the content, while the content
        // alone is served.
        write_file(folder.path("release"), "ZEZUV " + signed_as.toUtf8() + '\n' + content);
        output_of("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", folder.path("key.pem"), "-in",
                              folder.path("release"), "-out", folder.path("release.sig")});
        server.files[path] = content;
        server.files[path + ".sig"] = read_file(folder.path("release.sig"));
        server.files["/version.xml"] = ("<?xml version=\"1.0\"?><update><minversion>1</minversion><version>" + version +
                                        "</version><fileurl>" + server.address(path) + "</fileurl><filesize>" +
                                        filesize + "</filesize><usermessage>새 판</usermessage></update>")
                                           .toUtf8();
    }
    void look_for_updates_at(const QString& path) {
        IniFile(folder.path("SampleApp.ini")).set_value("Main", "VersionUpdateUrl", server.address(path));
    }
    QString script(const QString& name, const QByteArray& body) {
        write_file(folder.path(name), "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(folder.path(name), QFile::ReadOwner | QFile::ExeOwner);
        return folder.path(name);
    }
    void set_ini(const QString& section, const QString& key, const QString& value) {
        plant.set_ini(section, key, value, Role::Status);
    }
    QString stored(const QString& key) const { return IniFile(folder.path("SampleApp.ini")).value("Main", key); }
    // The station lives for this one expression, so it is closed again before the caller looks at
    // stored or at the files.
    bool starts() { return Running<>(plant, Role::Status).started; }

    const QString offer = "업데이트 버젼이 있읍니다. 다운 받으시겠습니까?? (12,345kb)";
    Dialogs dialogs;
    Plant plant;
    Folder folder = plant.folder(Role::Status);
    WebServer server;
};

} // namespace remicon
