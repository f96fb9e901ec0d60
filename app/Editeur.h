// The calculator's editor: a multi-line text field whose change event comes
// on every edit and every text written into it, but not when it is emptied
// with Clear.
#pragma once

#include <QPlainTextEdit>
#include <string>

class TEditeur : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TEditeur(QWidget* Parent = nullptr);

  std::string Text() const;                 // UTF-8
  void SetText(const std::string& Texte);   // caret at the start
  void Clear();                             // no change event
  int SelStart() const;                     // caret, or start of the selection
  void SetSelStart(int Position);
};
