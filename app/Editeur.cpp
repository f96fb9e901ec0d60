/*
 * Wraps a plain text field so that its callers deal in UTF-8 strings and caret positions.
 */
#include "Editeur.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "Platform.h"

TEditeur::TEditeur(QWidget* Parent) : QPlainTextEdit(Parent) {
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
}

std::string TEditeur::Text() const { return TexteUtf8(toPlainText()); }

void TEditeur::SetText(const std::string& Texte) {
  setPlainText(TexteQt(Texte));
  QTextCursor c = textCursor();
  c.setPosition(0);
  setTextCursor(c);
}

void TEditeur::Clear() {
  // Blocks the editor's own signals until return, so emptying it announces no change.
  const QSignalBlocker bloque(this);
  clear();
}

int TEditeur::SelStart() const { return textCursor().selectionStart(); }

void TEditeur::SetSelStart(int Position) {
  QTextCursor c = textCursor();
  // Positions out of range are clamped: 50 in a 10-character text goes to 10.
  c.setPosition(std::clamp(Position, 0, static_cast<int>(toPlainText().size())));
  setTextCursor(c);
}
