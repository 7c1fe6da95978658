#include "platform/qt/refusal_window.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// The game's panel, ink and button colours, without its skins: they need a running game.
constexpr char layout[] = R"(
import QtQuick

Window {
    id: window
    title: windowTitle
    flags: Qt.Dialog
    width: 460
    height: column.implicitHeight + 2 * column.y
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: "#fff8e8"
    visible: true

    Column {
        id: column
        x: 24
        y: 24
        width: window.width - 2 * x
        spacing: 20

        Text {
            width: parent.width
            text: message
            wrapMode: Text.Wrap
            color: "#33405c"
            font.family: "Comfortaa"
            font.pixelSize: 17
            lineHeight: 1.2
        }

        Rectangle {
            anchors.right: parent.right
            width: Math.max(112, label.implicitWidth + 48)
            height: 48
            radius: 18
            color: press.pressed ? "#2a6cc0" : "#3684e6"

            Text {
                id: label
                anchors.centerIn: parent
                text: okText
                color: "#ffffff"
                font.family: "Comfortaa"
                font.pixelSize: 19
                font.bold: true
            }

            MouseArea {
                id: press
                anchors.fill: parent
                onClicked: window.close()
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter", "Escape", "Space"]
        onActivated: window.close()
    }
}
)";

/// A window that someone can see and close: not one on the offscreen or minimal platform.
bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

void ShowRefusal(const std::string& message, const std::optional<Phrases>& phrases) {
    if (!HasDisplay()) return;
    int argumentCount = 1;
    char name[] = "tencities";
    char* arguments[] = {name, nullptr};
    const QGuiApplication application(argumentCount, arguments);
    QQmlApplicationEngine engine;
    // The plain English of a game without its data folder.
    const auto phrase = [&phrases](const char* key, const char* plain) {
        const std::string* text = phrases ? phrases->Find(key) : nullptr;
        return text ? QString::fromStdString(*text) : QString(plain);
    };
    QQmlContext& context = *engine.rootContext();
    context.setContextProperty("windowTitle", phrase("game.title", "Ten Cities"));
    // A folder's path breaks after a slash only when it is longer than a line: a word joiner holds the rest together.
    context.setContextProperty("message", QString::fromStdString(message).replace('/', QStringLiteral(u"/\u2060")));
    context.setContextProperty("okText", phrase("refusal.ok", "OK"));
    engine.loadData(layout);
    if (engine.rootObjects().isEmpty()) return;
    QGuiApplication::exec();
}
