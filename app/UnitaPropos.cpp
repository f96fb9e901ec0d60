/*
 * Builds the about window: a text, a button that ends it with mrOk, and a picture painted in code
 * instead of loaded from a file. The constructor runs setupUi before anything else, because the
 * label, button and image it fills exist only after that call. The picture is painted once, during
 * construction, and then handed to Image1.
 */
#include "UnitaPropos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Platform.h"

TFicheApropos::TFicheApropos(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  BordureSimple(685, 246);
  Image1->setPixmap(Dessin());
  Label1->setText(QStringLiteral(
      "Numerelle, calculatrice multiprécision - version 1.0\n"
      "Nombres décimaux de longueur illimitée, jusqu'à 5000 décimales affichées.\n"
      "\n"
      "Ce logiciel est gratuit : vous pouvez l'utiliser et le copier librement. Il est "
      "fourni tel quel, sans aucune garantie ; vérifiez par un autre moyen les résultats "
      "dont dépend une décision importante.\n"
      "\n"
      "Contact : l'équipe de développement de Numerelle."));
  RelieClic(Button1, &TFicheApropos::Button1Click);
  Protege([this] { FormCreate(this); });
  SuitCadre(this, [this] { RecentreFenetre(this); });
}

void TFicheApropos::FormCreate(QObject*) {
  CentreFenetre(this);
}

void TFicheApropos::Button1Click(QObject*) { done(mrOk); }

namespace {

struct TPolice {
  QString Famille;
  int Taille;  // in pixels
  bool Gras;
};

// Leaves its font and pen set in the painter, so whatever is drawn next must choose its own. The
// size is in pixels, which keeps the text in step with the fixed pixel frames passed by Dessin.
void Ecrit(QPainter& p, const QRect& Cadre, const TPolice& Police, const QColor& Couleur,
           Qt::Alignment Alignement, const QString& Texte) {
  QFont f(Police.Famille);
  f.setPixelSize(Police.Taille);
  f.setBold(Police.Gras);
  p.setFont(f);
  p.setPen(Couleur);
  p.drawText(Cadre, Alignement, Texte);
}

}  // namespace

// Paints from back to front on a canvas of L by H pixels: each layer covers the earlier ones, so
// the order of the blocks matters.
QPixmap TFicheApropos::Dessin() {
  constexpr int L = 281, H = 153;
  QPixmap image(L, H);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient fond(0, 0, 0, H);
  fond.setColorAt(0, QColor(0x10, 0x1c, 0x5a));
  fond.setColorAt(1, QColor(0x03, 0x06, 0x20));
  // A new QPixmap starts with undefined content; this fill covers every pixel of it.
  p.fillRect(0, 0, L, H, fond);

  // Faint columns of digits behind the picture.
  QFont chiffres(QStringLiteral("DejaVu Sans Mono"));
  chiffres.setPixelSize(9);
  p.setFont(chiffres);
  p.setPen(QColor(0x26, 0x34, 0x74));
  const char* const lignes[] = {
      "3,141592653589793238462643383279502884197169399375",
      "2,718281828459045235360287471352662497757247093699",
      "0,693147180559945309417232121458176568075500134360",
      "2,302585092994045684017991454684364207601101488628",
      "57,29577951308232087679815481410517033240547246656",
      "0,017453292519943295769236907684886127134428718885",
  };
  int y = 12;
  // Baselines run from 12 to 144, inside the height of 153. The left edge cycles through 4, -13
  // and -30, so rows start cut off at different digits.
  for (int k = 0; k < 12; ++k, y += 12)
    p.drawText(4 - (k % 3) * 17, y, QString::fromLatin1(lignes[k % 6]));

  // A large pi, drawn as three strokes.
  QPainterPath pi;
  pi.moveTo(14, 52);
  pi.cubicTo(22, 38, 34, 34, 50, 36);
  pi.lineTo(104, 34);
  pi.moveTo(44, 37);
  pi.cubicTo(44, 70, 36, 100, 24, 116);
  pi.moveTo(80, 36);
  pi.cubicTo(76, 70, 76, 96, 82, 110);
  pi.cubicTo(86, 118, 98, 118, 104, 104);
  // Without a brush the open strokes are not filled as shapes.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x6b, 0x4a, 0x00), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(pi);
  // The same path again, 11 wide over 15, leaves a dark rim of 2 pixels on each side.
  p.setPen(QPen(QColor(0xf2, 0xc2, 0x3a), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(pi);

  // Name and a few digits.
  const QColor or_(0xf2, 0xc2, 0x3a), bleu(0xc8, 0xd4, 0xff);
  const QString sans = QStringLiteral("DejaVu Sans"), mono = QStringLiteral("DejaVu Sans Mono");
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  Ecrit(p, {118, 30, 160, 30}, {sans, 24, true}, QColor(0xff, 0xff, 0xff), gauche,
        TexteQt(TitreApplication()));
  Ecrit(p, {120, 60, 158, 18}, {sans, 12, false}, bleu, gauche,
        QStringLiteral("calcul multiprécision"));
  Ecrit(p, {120, 86, 158, 16}, {mono, 12, true}, or_, gauche,
        QStringLiteral("3,14159 26535 89793"));
  Ecrit(p, {120, 104, 158, 16}, {mono, 12, true}, or_, gauche,
        QStringLiteral("e = 2,71828 18284"));

  p.setPen(QPen(or_, 1));
  p.drawLine(18, 132, L - 18, 132);
  Ecrit(p, {0, 134, L, 18}, {sans, 12, false}, bleu, Qt::AlignCenter,
        QStringLiteral("jusqu'à 5000 décimales"));
  // The painter must release the pixmap before it is returned.
  p.end();
  return image;
}
