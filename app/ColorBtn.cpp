/*
 * Draws a coloured push button and turns raw mouse, key and focus events into its signals. The
 * frame shadow itself holds the pressed look: the mouse handlers set it, and paintEvent reads it
 * back through Abaisse to shift the caption. A left press released inside, or Enter, ends in
 * Click, which gives the owning dialog its result before OnClick goes out. Focus events build and
 * drop four small dotted images that painting lays on top.
 */
#include "ColorBtn.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "Platform.h"

QColor VersQColor(TColor Couleur) {
  const uint32_t v = static_cast<uint32_t>(Couleur);
  // The top bit marks a system colour, whose low byte picks a palette role: clBtnFace, 0x8000000F,
  // gives 15 and so the button face. Unlisted indexes get the button face too.
  if (v & 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (v & 0xFF) {
      case 5: return p.color(QPalette::Base);          // window background
      case 8: return p.color(QPalette::WindowText);    // window text
      case 15: return p.color(QPalette::Button);       // button face
      case 18: return p.color(QPalette::ButtonText);   // button text
      default: return p.color(QPalette::Button);
    }
  }
  // Red sits in the low byte: 0x0000FF gives (255, 0, 0).
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

TColorBtn::TColorBtn(QWidget* Owner) : QFrame(Owner) {
  FEnfonce = false;
  resize(75, 25);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  FIndicFocus = true;
  FRetourImmediat = true;
  FColor = clBtnFace;
  FColorPointFocus = clBlack;
  FAutoclFont = true;
}

TColor TColorBtn::CouleurContraste(TColor Couleur) {
  const uint32_t v = static_cast<uint32_t>(Couleur);
  // For example, clGray sums to 3 x 128 = 384 and gets black, while 0x7F7F7F sums to 381 and gets
  // white.
  const int somme = static_cast<int>((v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF));
  return somme > 381 ? clBlack : clWhite;
}

void TColorBtn::SetColor(TColor Valeur) {
  FColor = Valeur;
  if (FAutoclFont) FCouleurPolice = CouleurContraste(FColor);
  update();
}

// The caption colour is recomputed whether following is switched on or off, so a colour given to
// SetCouleurPolice lasts only if it is set afterwards.
void TColorBtn::SetAutoclFont(bool Valeur) {
  FAutoclFont = Valeur;
  FCouleurPolice = CouleurContraste(FColor);
  update();
}

void TColorBtn::SetCaption(const QString& Texte) {
  FCaption = Texte;
  update();
}

void TColorBtn::SetCouleurPolice(TColor Valeur) {
  FCouleurPolice = Valeur;
  update();
}

void TColorBtn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FColor));
  drawFrame(&p);
  p.setPen(VersQColor(FCouleurPolice));
  p.setFont(font());
  QRect r = contentsRect();
  if (Abaisse()) r.translate(1, 1);
  p.drawText(r, Qt::AlignCenter, FCaption);
  for (const TLigne& l : FLignes)
    if (l.Present) p.drawImage(l.Place.topLeft(), l.Image);
}

void TColorBtn::CreeLigne(TLigne& Ligne, int Gauche, int Haut, int Largeur, int Hauteur) {
  Ligne.Present = true;
  Ligne.Place = QRect(Gauche, Haut, Largeur, Hauteur);
  // At least one pixel each way: a button of 10 pixels or less gives a zero or negative length,
  // which would make a null image.
  Ligne.Image = QImage(std::max(Largeur, 1), std::max(Hauteur, 1), QImage::Format_RGB32);
  Ligne.Image.fill(VersQColor(FColor));
  const bool horizontale = Largeur > Hauteur;
  const int longueur = horizontale ? Largeur : Hauteur;
  const QRgb point = VersQColor(FColorPointFocus).rgb();
  const QRgb fond = VersQColor(FColor).rgb();
  auto pose = [&](int k, QRgb c) {
    if (k < 0 || k >= longueur) return;
    if (horizontale) Ligne.Image.setPixel(k, 0, c); else Ligne.Image.setPixel(0, k, c);
  };
  // Dots sit on even positions with the face colour between them. For a length of 15, k = 14 sets
  // the last dot and pose drops position 15, past the end.
  for (int k = 0; k <= longueur; k += 2) {
    pose(k, point);
    pose(k + 1, fond);
  }
}

void TColorBtn::focusInEvent(QFocusEvent* e) {
  if (FIndicFocus) {
    const int w = width(), h = height();
    CreeLigne(FLignes[0], 5, 5, 1, h - 10);      // PointsGauche
    CreeLigne(FLignes[1], 5, 5, w - 10, 1);      // PointsHaut
    CreeLigne(FLignes[2], w - 5, 5, 1, h - 10);  // PointsDroite
    CreeLigne(FLignes[3], 5, h - 5, w - 10, 1);  // PointsBas
    update();
  }
  QFrame::focusInEvent(e);
  emit OnEnter();
}

void TColorBtn::focusOutEvent(QFocusEvent* e) {
  if (FIndicFocus) {
    for (TLigne& l : FLignes) l = TLigne();
    update();
  }
  QFrame::focusOutEvent(e);
  emit OnExit();
}

void TColorBtn::Click() {
  // The owning window takes the modal result; a result other than none ends
  // its modal showing.
  QWidget* fenetre = window();
  if (fenetre != this) {
    if (auto* d = qobject_cast<QDialog*>(fenetre)) d->setResult(FModalResult);
    if (FModalResult != mrNone && fenetre->isModal()) FermeModal(fenetre, FModalResult);
  }
  if (FRetourImmediat) setFrameShadow(QFrame::Raised);
  emit OnClick();
}

void TColorBtn::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Click();
  const QString t = e->text();
  if (!t.isEmpty()) emit OnKeyPress(t.at(0));
  QFrame::keyPressEvent(e);
}

void TColorBtn::mousePressEvent(QMouseEvent* e) {
  setFrameShadow(QFrame::Sunken);
  FEnfonce = true;
  FSourisDedans = true;
  if (e->button() == Qt::LeftButton) FClicGauche = true;
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = e->position().toPoint();
  emit OnMouseDown(e->button(), pos.x(), pos.y());
}

bool TColorBtn::Dedans(const QPoint& pos) const {
  return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

void TColorBtn::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const bool dedans = Dedans(pos);
  // Only crossing the edge changes the bevel; coming back in sinks it again only while the button
  // is still held.
  if (dedans != FSourisDedans) {
    if (!dedans) setFrameShadow(QFrame::Raised);
    else if (FEnfonce) setFrameShadow(QFrame::Sunken);
  }
  FSourisDedans = dedans;
  emit OnMouseMove(pos.x(), pos.y());
}

void TColorBtn::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  // The click of a left release inside comes before the mouse-up reaction.
  if (e->button() == Qt::LeftButton && FClicGauche) {
    // Cleared before Click, whose handlers may run a loop of their own and bring further events
    // here. The button must outlive its handlers, as the lines below still use it.
    FClicGauche = false;
    if (Dedans(pos)) Click();
  }
  FEnfonce = false;
  setFrameShadow(QFrame::Raised);
  emit OnMouseUp(e->button(), pos.x(), pos.y());
}
