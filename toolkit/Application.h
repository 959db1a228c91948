#pragma once

#include <QString>

class QWidget;

namespace radovezu::toolkit {

// Sets up the look every window is designed for. Call once, before any window exists.
void initializeApplication();

// Ties every window to the program's desktop entry and gives it the program's icon.
void setApplicationIdentity(const QString &desktopId, const QString &iconResource);

// A text of a layout table or menu in the user's language: its translation in the context
// where the catalogue keeps it, or the English as written. An empty text stays empty.
QString translatedText(const char *context, const char *source);

QString applicationTitle();
void setApplicationTitle(const QString &title);

// Whether a screen reader or other assistive technology is listening to the program now.
bool assistiveTechnologyActive();

// Lets the events that are waiting run, from inside a handler.
void processPendingEvents();

// A message with an OK button and the application title as caption; returns when the
// user has pressed OK.
void showMessageBox(QWidget *parent, const QString &text);

} // namespace radovezu::toolkit
