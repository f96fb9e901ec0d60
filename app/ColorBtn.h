// TColorBtn: a push button drawn as a bevelled panel with a face colour of its
// own. The caption colour can follow the face (black on light, white on dark),
// dotted lines mark the focus, the bevel follows the mouse, Enter clicks it and
// a click hands its modal result to the dialog that owns it.
#pragma once

#include <QFrame>
#include <QImage>
#include <cstdint>

// A colour as a 32-bit value: 0x00BBGGRR for an RGB colour, 0x80000000 plus
// an index for a system colour.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

// The displayable colour of a colour value (system colours from the palette).
QColor VersQColor(TColor Couleur);

class TColorBtn : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int Color READ Color WRITE SetColor)
  Q_PROPERTY(bool AutoclFont READ AutoclFont WRITE SetAutoclFont)
  Q_PROPERTY(int ModalResult MEMBER FModalResult)
  Q_PROPERTY(bool IndicFocus MEMBER FIndicFocus)
  Q_PROPERTY(int ColorPointFocus MEMBER FColorPointFocus)
  Q_PROPERTY(bool RetourImmediat MEMBER FRetourImmediat)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
  explicit TColorBtn(QWidget* Owner = nullptr);

  // Black when the three low bytes of the value sum above 381, else white.
  static TColor CouleurContraste(TColor Couleur);

  TColor Color() const { return FColor; }
  void SetColor(TColor Valeur);
  bool AutoclFont() const { return FAutoclFont; }
  void SetAutoclFont(bool Valeur);
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int Valeur) { FModalResult = Valeur; }
  bool IndicFocus() const { return FIndicFocus; }
  void SetIndicFocus(bool Valeur) { FIndicFocus = Valeur; }
  TColor ColorPointFocus() const { return FColorPointFocus; }
  void SetColorPointFocus(TColor Valeur) { FColorPointFocus = Valeur; }
  bool RetourImmediat() const { return FRetourImmediat; }
  void SetRetourImmediat(bool Valeur) { FRetourImmediat = Valeur; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& Texte);

  // Colour of the caption's font.
  TColor CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(TColor Valeur);

  bool Enfonce() const { return FEnfonce; }
  bool SourisDedans() const { return FSourisDedans; }
  bool Abaisse() const { return frameShadow() == QFrame::Sunken; }
  // The dotted focus lines, while they exist (left, top, right, bottom).
  bool LignesFocus() const { return FLignes[0].Present; }
  QImage LigneFocus(int i) const { return FLignes[i].Image; }
  QRect PlaceLigneFocus(int i) const { return FLignes[i].Place; }

  // The click: modal result to the owning dialog, bevel, then OnClick.
  void Click();

signals:
  void OnClick();
  void OnEnter();
  void OnExit();
  void OnKeyPress(QChar Key);
  void OnMouseDown(Qt::MouseButton Bouton, int X, int Y);
  void OnMouseUp(Qt::MouseButton Bouton, int X, int Y);
  void OnMouseMove(int X, int Y);

protected:
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  struct TLigne {
    bool Present = false;
    QRect Place;
    QImage Image;
  };
  void CreeLigne(TLigne& Ligne, int Gauche, int Haut, int Largeur, int Hauteur);
  bool Dedans(const QPoint& pos) const;

  bool FEnfonce = false;
  bool FSourisDedans = false;
  bool FClicGauche = false;  // a left press started on the button
  int FModalResult = 0;
  TLigne FLignes[4];  // PointsGauche, PointsHaut, PointsDroite, PointsBas
  bool FIndicFocus = true;
  bool FRetourImmediat = true;
  bool FAutoclFont = true;
  TColor FColor = clBtnFace;
  TColor FColorPointFocus = clBlack;
  TColor FCouleurPolice = clBlack;
  QString FCaption;
};
