// The coloured button: contrast rule, bevel that follows the mouse, focus
// dots, Enter and the modal result.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "ColorBtn.h"

namespace {

// Packs red in the low byte and blue in bits 16 to 23, so Rgb(255, 0, 0) is 0xFF. qRgb orders the
// channels the other way round, so the two cannot be mixed when pixels are compared.
TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Delivers the event synchronously, so the button's state can be checked on the next line. The
// point is local to the widget and may lie outside it, since no hit test takes place. A release
// carries no held button, because Qt reports the state after the event.
void Souris(QWidget* w, QEvent::Type t, QPoint p) {
  QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton,
                t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(ColorBtn, RegleDeContraste) {
  // The sums 381 and 382 pin both sides of the threshold: white up to the first, black from the
  // second.
  struct { TColor Face; TColor Legende; } cas[] = {
      {Rgb(128, 128, 128), clBlack},  // sum 384
      {Rgb(127, 127, 127), clWhite},  // sum 381
      {Rgb(128, 127, 127), clBlack},  // sum 382
      {clBtnFace, clWhite},           // system colour: its low bytes sum to 15
      {clWhite, clBlack},
      {clBlack, clWhite},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TColorBtn::CouleurContraste(c.Face), c.Legende) << std::hex << c.Face;
    TColorBtn b;
    b.SetColor(c.Face);
    EXPECT_EQ(b.CouleurPolice(), c.Legende);
  }
}

TEST(ColorBtn, Construction) {
  TColorBtn b;
  EXPECT_EQ(b.size(), QSize(75, 25));
  EXPECT_EQ(b.lineWidth(), 2);
  EXPECT_EQ(b.Color(), clBtnFace);
  EXPECT_TRUE(b.AutoclFont());
  EXPECT_TRUE(b.IndicFocus());
  EXPECT_TRUE(b.RetourImmediat());
  EXPECT_EQ(b.ColorPointFocus(), clBlack);
  EXPECT_EQ(b.ModalResult(), 0);
  EXPECT_EQ(b.CouleurPolice(), clBlack);  // not recoloured at construction
  EXPECT_FALSE(b.Abaisse());
}

TEST(ColorBtn, AutoclFontFaux) {
  TColorBtn b;
  b.SetColor(Rgb(10, 10, 10));
  EXPECT_EQ(b.CouleurPolice(), clWhite);
  // Red is a caption the rule does not give, so the white found below must come from a fresh
  // computation on the dark face, whose sum is 30.
  b.SetCouleurPolice(Rgb(255, 0, 0));
  b.SetAutoclFont(false);  // recolours once by the rule
  EXPECT_EQ(b.CouleurPolice(), clWhite);
  b.SetColor(clWhite);     // then colour changes leave the caption alone
  EXPECT_EQ(b.CouleurPolice(), clWhite);
  b.SetAutoclFont(true);
  EXPECT_EQ(b.CouleurPolice(), clBlack);
}

TEST(ColorBtn, BiseauSuitLaSouris) {
  TColorBtn b;
  QSignalSpy clics(&b, &TColorBtn::OnClick);
  Souris(&b, QEvent::MouseButtonPress, {10, 10});
  EXPECT_TRUE(b.Abaisse());
  EXPECT_TRUE(b.Enfonce());
  Souris(&b, QEvent::MouseMove, {100, 10});  // out: the bevel rises
  EXPECT_FALSE(b.Abaisse());
  EXPECT_FALSE(b.SourisDedans());
  Souris(&b, QEvent::MouseMove, {75, 25});   // both far edges count as inside
  EXPECT_TRUE(b.SourisDedans());
  EXPECT_TRUE(b.Abaisse());
  // The button is 75 wide, so x = 75 still counted as inside and 76 is the first column outside.
  Souris(&b, QEvent::MouseMove, {76, 10});
  Souris(&b, QEvent::MouseButtonRelease, {76, 10});  // released outside: no click
  EXPECT_EQ(clics.count(), 0);
  EXPECT_FALSE(b.Abaisse());
  EXPECT_FALSE(b.Enfonce());
  Souris(&b, QEvent::MouseButtonPress, {10, 10});
  Souris(&b, QEvent::MouseButtonRelease, {10, 10});
  EXPECT_EQ(clics.count(), 1);
  EXPECT_FALSE(b.Abaisse());
}

TEST(ColorBtn, RetourImmediat) {
  for (bool immediat : {true, false}) {
    TColorBtn b;
    b.SetRetourImmediat(immediat);
    bool abaissePendantLeClic = false;
    // The slot runs inside the release event, so it samples the bevel at the very moment of the
    // click: already up with the immediate return, still down without it. Either way it is up once
    // the release has been handled.
    QObject::connect(&b, &TColorBtn::OnClick, [&] { abaissePendantLeClic = b.Abaisse(); });
    Souris(&b, QEvent::MouseButtonPress, {10, 10});
    Souris(&b, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(abaissePendantLeClic, !immediat);
    EXPECT_FALSE(b.Abaisse());
  }
}

TEST(ColorBtn, PointsDeFocus) {
  QWidget fenetre;
  auto* autre = new QWidget(&fenetre);
  autre->setFocusPolicy(Qt::StrongFocus);
  auto* b = new TColorBtn(&fenetre);
  b->SetColor(Rgb(0, 0, 200));
  b->SetColorPointFocus(Rgb(255, 255, 0));
  b->resize(57, 28);
  fenetre.show();
  // Focus starts on the other widget, so that the button really gains it, with Tab as the reason.
  autre->setFocus();
  b->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(b->hasFocus());
  ASSERT_TRUE(b->LignesFocus());
  // The lines lie 5 pixels in from the edges: for 57 by 28, lengths are 57 - 10 = 47 and 28 - 10 =
  // 18, and the far lines start at x = 52 and y = 23.
  const QRect places[4] = {{5, 5, 1, 18}, {5, 5, 47, 1}, {52, 5, 1, 18}, {5, 23, 47, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b->PlaceLigneFocus(i), places[i]) << i;
    const QImage l = b->LigneFocus(i);
    const bool horizontale = l.width() > 1;
    const int longueur = horizontale ? l.width() : l.height();
    for (int k = 0; k < longueur; ++k) {
      const QRgb c = horizontale ? l.pixel(k, 0) : l.pixel(0, k);
      // Dots alternate from the start of each line, even pixels in the focus colour and odd ones
      // in the face colour.
      EXPECT_EQ(c, k % 2 == 0 ? qRgb(255, 255, 0) : qRgb(0, 0, 200)) << i << " " << k;
    }
  }
  autre->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_FALSE(b->LignesFocus());
  b->SetIndicFocus(false);
  b->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_FALSE(b->LignesFocus());
}

TEST(ColorBtn, EntreeClique) {
  TColorBtn b;
  QSignalSpy clics(&b, &TColorBtn::OnClick);
  QTest::keyClick(&b, Qt::Key_Return);
  QTest::keyClick(&b, Qt::Key_A);
  // One click for two keys: Return counts, the letter does not.
  EXPECT_EQ(clics.count(), 1);
}

TEST(ColorBtn, ResultatModal) {
  for (int resultat : {0, 1}) {
    QDialog d;
    auto* b = new TColorBtn(&d);
    b->SetModalResult(resultat);
    // open() returns at once, where exec() would block before the clicks below. A result of 0
    // leaves the dialog open; 1 closes it and becomes its result.
    d.open();
    ASSERT_TRUE(d.isVisible());
    Souris(b, QEvent::MouseButtonPress, {10, 10});
    Souris(b, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(d.isVisible(), resultat == 0) << resultat;
    EXPECT_EQ(d.result(), resultat);
  }
}
