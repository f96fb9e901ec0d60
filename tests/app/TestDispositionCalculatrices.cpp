// The two calculator windows as their layouts build them: every control with
// its place, caption or picture, Tag, hint and handler; the menus; a render.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QHelpEvent>
#include <QToolTip>

#include <climits>
#include <string>

#include "ColorBtn.h"
#include "Editeur.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

namespace {

// Marks a control that must have no Tag property. A small negative number would not do, since -1,
// -40 and -50 are real tags in the tables below.
constexpr int SansTag = INT_MIN;

// One expected key. X, Y, L and H are the left, top, width and height inside the parent named by
// Parent, not inside the window.
struct TControleAttendu {
  const char* Nom;
  const char* Parent;
  int X, Y, L, H;
  const char* Legende;  // "" for a key that shows a picture
  int Tag;
  const char* Bulle;    // nullptr: no hint
  // Name of the slot without its argument list. It is compared with the control's OnClick property
  // and then looked up in the window's class.
  const char* Gestionnaire;
};

// Keys shared by both windows, with the algebraic and reverse Polish values.
struct TToucheCommune {
  // There is no field for the reverse Polish handler, because VerifieCommunes works it out: the
  // keypad keeps GestionnaireNaive and the other keys use BitBtnplusClick.
  const char* Nom;
  const char* Parent;
  int X, Y, L, H;
  const char* Legende;
  int TagNaive, TagPolonaise;
  const char* Bulle;
  const char* GestionnaireNaive;
};

// A tag has to be unique only among the keys that share a handler. In the algebraic window
// BitBtnMult and BitBtn3 both carry 42, as they go to BitBtnplusClick and BitBtnCosClick. The
// reverse Polish window sends both to BitBtnplusClick, so BitBtn3 becomes -42 there. In the same
// way BitBtnPuiss is 5 in one window and 8 in the other, where 5 belongs to BitBtnChSigne.
const TToucheCommune Communes[] = {
    {"Button0", "Panel4", 16, 8, 57, 25, "0", 0, 0, nullptr, "Button0Click"},
    {"Button1", "Panel4", 88, 8, 57, 25, "1", 1, 1, nullptr, "Button0Click"},
    {"Button2", "Panel4", 16, 40, 57, 25, "2", 2, 2, nullptr, "Button0Click"},
    {"Button3", "Panel4", 88, 40, 57, 25, "3", 3, 3, nullptr, "Button0Click"},
    {"Button4", "Panel4", 16, 72, 57, 25, "4", 4, 4, nullptr, "Button0Click"},
    {"Button5", "Panel4", 88, 72, 57, 25, "5", 5, 5, nullptr, "Button0Click"},
    {"Button6", "Panel4", 16, 104, 57, 25, "6", 6, 6, nullptr, "Button0Click"},
    {"Button7", "Panel4", 88, 104, 57, 25, "7", 7, 7, nullptr, "Button0Click"},
    {"Button8", "Panel4", 16, 136, 57, 25, "8", 8, 8, nullptr, "Button0Click"},
    {"Button9", "Panel4", 88, 136, 57, 25, "9", 9, 9, nullptr, "Button0Click"},
    {"ButtonPoint", "Panel4", 16, 168, 129, 25, ",", -1, -1, "Virgule (séparateur décimal)",
     "Button0Click"},
    {"BitBtnplus", "Panel6", 16, 8, 65, 25, "", 43, 43, nullptr, "BitBtnplusClick"},
    {"BitBtnMult", "Panel6", 88, 8, 65, 25, "", 42, 42, nullptr, "BitBtnplusClick"},
    {"BitBtnMoins", "Panel6", 160, 8, 65, 25, "", 45, 45, nullptr, "BitBtnplusClick"},
    {"BitBtnDiv", "Panel6", 232, 8, 65, 25, "", 47, 47, nullptr, "BitBtnplusClick"},
    {"BitBtnCarre", "Panel6", 16, 40, 65, 25, "", 6, 6, nullptr, "BitBtnCosClick"},
    {"BitBtnRac", "Panel6", 88, 40, 65, 25, "", 7, 7, nullptr, "BitBtnCosClick"},
    {"BitBtnPuiss", "Panel6", 160, 40, 65, 25, "", 5, 8, nullptr, "BitBtnplusClick"},
    {"BitBtnInversex", "Panel6", 232, 40, 65, 25, "1/x", 18, 18, nullptr, "BitBtnCosClick"},
    {"BitBtnLn", "Panel6", 16, 72, 65, 25, "Ln", 12, 12, nullptr, "BitBtnCosClick"},
    {"BitBtnexp", "Panel6", 88, 72, 65, 25, "Exp", 13, 13, nullptr, "BitBtnCosClick"},
    {"BitBtnSin", "Panel6", 160, 72, 65, 25, "Sin", 14, 14, nullptr, "BitBtnCosClick"},
    {"BitBtnCos", "Panel6", 232, 72, 65, 25, "Cos", 15, 15, nullptr, "BitBtnCosClick"},
    {"BitBtnTan", "Panel6", 16, 104, 65, 25, "Tan", 16, 16, nullptr, "BitBtnCosClick"},
    {"BitBtnAtan", "Panel6", 88, 104, 65, 25, "Atan", 17, 17, nullptr, "BitBtnCosClick"},
    {"ASin", "Panel6", 160, 104, 65, 25, "ASin", 125, 125, nullptr, "BitBtnCosClick"},
    {"BitBtnACos", "Panel6", 232, 104, 65, 25, "ACos", 126, 126, nullptr, "BitBtnCosClick"},
    {"BitBtn1", "Panel6", 16, 136, 65, 25, "Abs", 40, -40, "Valeur absolue", "BitBtnCosClick"},
    {"BitBtn2", "Panel6", 88, 136, 65, 25, "Ent", 41, -41, "Partie Entière", "BitBtnCosClick"},
    {"BitBtn3", "Panel6", 160, 136, 65, 25, "Frac", 42, -42, "x-Ent(x)", "BitBtnCosClick"},
    {"BitBtnConversion", "Panel6", 232, 136, 65, 25, "Rd<-->D°", 45, -45,
     "Conversion Radian <---> Degré", "BitBtnCosClick"},
    {"BitBtnQuotient", "LMDGroupBox1", 16, 18, 65, 25, "Quotient", 30, 30, nullptr,
     "BitBtnplusClick"},
    {"BitBtnmodulo", "LMDGroupBox1", 88, 18, 65, 25, "Modulo", 31, 31, nullptr, "BitBtnplusClick"},
    {"BitBtnpgcd", "LMDGroupBox1", 160, 18, 65, 25, "Pgcd", 121, 21, nullptr, "BitBtnplusClick"},
    {"BitBtnppcm", "LMDGroupBox1", 232, 18, 65, 25, "Ppcm", 122, 22, nullptr, "BitBtnplusClick"},
    {"BitBtnFactorielle", "LMDGroupBox1", 16, 50, 65, 25, "Factorielle", 20, 20, nullptr,
     "BitBtnCosClick"},
    {"BitBtnComb", "LMDGroupBox1", 88, 50, 65, 25, "C(n,p)", 123, 23,
     "Nombre de combinaisons de n éléments p à p", "BitBtnplusClick"},
    {"BitBtnPart", "LMDGroupBox1", 160, 50, 65, 25, "Partitions", 24, 24,
     "Nombre de partitions d'un ensemble à n éléments", "BitBtnCosClick"},
    {"BitBtn5", "LMDGroupBox1", 232, 50, 65, 25, "Fact. prem.", 50, -50,
     "Décomposition du nombre de l'éditeur en facteurs premiers", "BitBtnCosClick"},
};

// Keys found only in the algebraic window, or whose place, caption, hint, tag or handler differs
// too much for the shared table. BitBtnChSigne, for example, has tag 100 and BitBtnCosClick here,
// but tag 5 and BitBtnplusClick in the other window.
const TControleAttendu PropresNaive[] = {
    {"BitBtnPi", "Panel4", 88, 211, 57, 28, "", -40, "Entrer le nombre Pi", "Button0Click"},
    {"BitBtnChSigne", "Panel5", 16, 16, 57, 25, "", 100,
     "Changer le signe du nombre écrit dans l'éditeur", "BitBtnCosClick"},
    {"BitBtnFlG", "Panel5", 80, 16, 57, 25, "", SansTag,
     "Supprimer le dernier caractère dans l'éditeur", "BitBtnFlGClick"},
    {"BOuvPar", "Panel5", 16, 48, 57, 25, "(", 40, nullptr, "BOuvParClick"},
    {"BFermPar", "Panel5", 80, 48, 57, 25, ")", 41, nullptr, "BOuvParClick"},
    {"BitBtnArr", "Panel5", 80, 80, 57, 25, "Arrondi", SansTag, "Force l'arrondi dans l'éditeur",
     "BitBtnArrClick"},
    {"BClearEdit", "Panel5", 16, 112, 57, 25, "CE", SansTag, "Effacer l'éditeur", "BClearEditClick"},
    {"BClearTotal", "Panel5", 80, 112, 57, 25, "C", SansTag,
     "Effacer complètement l'éditeur et les calculs précédents", "BitBtnClearClick"},
    {"BitBtnCplus", "Panel5", 16, 144, 57, 25, "Mem +", SansTag,
     "Envoyer en mémoire annexe le contenu de l'éditeur", "BitBtnCplusClick"},
    {"BitBtnCMoins", "Panel5", 80, 144, 57, 25, "Mem -", SansTag,
     "Placer dans l'éditeur le contenu d'une mémoire annexe", "BitBtnCMoinsClick"},
    {"BitBtnAbandonCalcul", "Panel3", 195, 240, 121, 25, "Abandon  Calcul", SansTag,
     "Permet l'abandon d'un calcul trop long", "BitBtnAbandonCalculClick"},
    {"BEgal", "Panel3", 192, 200, 129, 25, "=", SansTag, nullptr, "BEgalClick"},
};

// The reverse Polish counterpart. Names that also occur in PropresNaive are separate entries on
// purpose: BitBtnPi differs only by its hint, while BitBtnFlG sits at y 40 instead of 16.
const TControleAttendu PropresPolonaise[] = {
    {"BitBtnPi", "Panel4", 88, 211, 57, 28, "", -40,
     "Entrer le nombre Pi (empilement automatique) ", "Button0Click"},
    {"BitBtnEnter", "Panel5", 16, 8, 121, 25, "Empiler", SansTag, "Placer au sommet de la pile",
     "BitBtnEnterClick"},
    {"BitBtnClear", "Panel5", 16, 40, 57, 25, "Effacer", SansTag, "Effacer complètement l'éditeur",
     "BitBtnClearClick"},
    {"BitBtnFlG", "Panel5", 80, 40, 57, 25, "", SansTag,
     "Supprimer le dernier caractère dans l'éditeur", "BitBtnFlGClick"},
    {"BitBtnChSigne", "Panel5", 16, 72, 57, 25, "", 5,
     "Changer le signe de la mémoire p0  (et du nombre écrit dans l'éditeur)", "BitBtnplusClick"},
    {"BitBtnArr", "Panel5", 80, 72, 57, 25, "Arrondi", SansTag,
     "Force l'arrondi dans l'éditeur et dans p0", "BitBtnArrClick"},
    {"BitBtnEchxy", "Panel5", 16, 104, 57, 25, "", SansTag, "Echanger les éléments de pile p0 et p1",
     "BitBtnEchxyClick"},
    {"BitBtnPileZero", "Panel5", 80, 104, 57, 25, "", SansTag, "Mise à 0 de toute la pile",
     "BitBtnPileZeroClick"},
    {"BitBtnRotBas", "Panel5", 16, 136, 57, 25, "", SansTag, "Rotation de la pile vers le bas",
     "BitBtnRotBasClick"},
    {"BitBtnRotHaut", "Panel5", 80, 136, 57, 25, "", SansTag, "Rotation de la pile vers le haut",
     "BitBtnRotHautClick"},
    {"BitBtnCplus", "Panel5", 16, 168, 57, 25, "Mem +", SansTag,
     "Envoyer en mémoire annexe le contenu de l'éditeur", "BitBtnCplusClick"},
    {"BitBtnCMoins", "Panel5", 80, 168, 57, 25, "Mem -", SansTag,
     "Placer en p0 (et dans l'éditeur) le contenu d'une mémoire annexe", "BitBtnCMoinsClick"},
    {"BitBtnAbandonCalcul", "Panel3", 195, 232, 121, 25, "Abandon  Calcul", SansTag,
     "Permet l'abandon d'un calcul trop long", "BitBtnAbandonCalculClick"},
};

// toStdString gives UTF-8, so accented captions compare byte for byte with the literals of this
// file, and a failure prints readable text.
std::string Texte(const QString& s) { return s.toStdString(); }

// The handler a control names exists as a slot taking the control.
bool AGestionnaire(const QObject* fenetre, const char* nom) {
  // indexOfMethod wants the full normalized signature, so "BEgalClick" is looked up as
  // "BEgalClick(QObject*)". It returns -1 when the class has no such method; a handler renamed in
  // the class but not in the property is caught this way.
  const std::string signature = std::string(nom) + "(QObject*)";
  return fenetre->metaObject()->indexOfMethod(signature.c_str()) >= 0;
}

// A failed ASSERT leaves only this function, so the caller's loop still checks the remaining keys.
// SCOPED_TRACE adds the key's name to each failure, which the bare geometry or text values would
// not show.
void VerifieControle(QWidget* fenetre, const TControleAttendu& a) {
  SCOPED_TRACE(a.Nom);
  auto* b = fenetre->findChild<QAbstractButton*>(a.Nom);
  ASSERT_NE(b, nullptr);
  // findChild searches the whole tree under the window, so finding the key does not prove which
  // panel holds it. The geometry on the next line has a meaning only once the parent is known.
  EXPECT_EQ(b->parentWidget()->objectName().toStdString(), a.Parent);
  EXPECT_EQ(b->geometry(), QRect(a.X, a.Y, a.L, a.H));
  EXPECT_EQ(Texte(b->text()), a.Legende);
  // A key without a caption must show a picture instead. Asking for the pixmap at the key's own
  // icon size also catches an icon that was set from an image that did not load.
  if (*a.Legende == '\0') {
    EXPECT_FALSE(b->icon().pixmap(b->iconSize()).isNull());
  }
  if (a.Tag == SansTag) {
    // The property must be absent, not zero: 0 is the valid tag of Button0.
    EXPECT_FALSE(b->property("Tag").isValid());
  } else {
    EXPECT_EQ(Tag(b), a.Tag);
  }
  // Qt returns an empty string for a control without a hint, so a nullptr in the table is compared
  // as "".
  EXPECT_EQ(Texte(b->toolTip()), a.Bulle ? a.Bulle : "");
  EXPECT_EQ(b->property("OnClick").toString().toStdString(), a.Gestionnaire);
  EXPECT_TRUE(AGestionnaire(fenetre, a.Gestionnaire));
  EXPECT_TRUE(b->font().bold());
}

void VerifieCommunes(QWidget* fenetre, bool naive) {
  for (const TToucheCommune& c : Communes) {
    // Turns a shared row into the form that VerifieControle takes. BitBtnPuiss, for example,
    // yields tag 5 for the algebraic window and tag 8 for the other, with the same place and
    // caption.
    TControleAttendu a{c.Nom, c.Parent, c.X, c.Y, c.L, c.H, c.Legende,
                       naive ? c.TagNaive : c.TagPolonaise, c.Bulle,
                       naive ? c.GestionnaireNaive : "BitBtnplusClick"};
    // The keypad keys call the entry handler in both windows.
    if (std::string(c.Parent) == "Panel4") a.Gestionnaire = c.GestionnaireNaive;
    VerifieControle(fenetre, a);
  }
}

// The E key: a coloured button, grey with a black caption.
void VerifieToucheE(QWidget* fenetre, const char* bulle) {
  // Checked apart from the tables because its caption and colours are read through the class's own
  // accessors. Only the hint differs between the two windows, so it is the one parameter.
  auto* e = fenetre->findChild<TColorBtn*>("ColorBtn1");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parentWidget()->objectName(), "Panel4");
  EXPECT_EQ(e->geometry(), QRect(16, 211, 57, 28));
  EXPECT_EQ(e->Caption(), "E");
  EXPECT_EQ(Tag(e), 101);
  EXPECT_EQ(Texte(e->toolTip()), bulle);
  EXPECT_EQ(e->Color(), clGray);
  EXPECT_EQ(e->CouleurPolice(), clBlack);
  EXPECT_EQ(e->property("OnClick").toString(), "BitBtnplusClick");
  EXPECT_TRUE(e->font().bold());
}

// The values of the upper band that differ between the windows; the rest are constants in
// VerifieHaut. Only the top left corner of Hyperbolique is used, which is why callers give it a
// size of 0 by 0. Radian and Degre are object names, and their case differs: RBradian in one
// window, RBRadian in the other.
struct TOptionsAttendues {
  QRect Groupe1, Hyperbolique, Groupe2, Image;
  const char *Radian, *Degre;
};

// Checks the editor, the decimals group, the trigonometry options and the picture. Each pointer is
// asserted before use, so a missing control ends this function but not the calling test, which
// goes on to the keys and menus.
void VerifieHaut(QWidget* f, const TOptionsAttendues& o) {
  auto* memo = f->findChild<TEditeur*>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->geometry(), QRect(8, 16, 649, 97));
  EXPECT_EQ(memo->Text(), "");
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  auto* g1 = f->findChild<QGroupBox*>("GroupBox1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->geometry(), o.Groupe1);
  EXPECT_EQ(Texte(g1->title()), "Décimales");
  auto* l2 = g1->findChild<QLabel*>("Label2");
  ASSERT_NE(l2, nullptr);
  EXPECT_EQ(l2->pos(), QPoint(21, 18));
  EXPECT_EQ(Texte(l2->text()), "Nb. décimales:");
  auto* cb = g1->findChild<QComboBox*>("CBDecimales");
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->pos(), QPoint(117, 16));
  EXPECT_EQ(cb->width(), 60);
  EXPECT_TRUE(cb->isEditable());
  // The list holds 0 to 5000 inclusive, hence 5001 items, and an item's index equals its number of
  // decimals. The three samples below check both ends and one value between them.
  ASSERT_EQ(cb->count(), 5001);
  EXPECT_EQ(cb->itemText(0), "0");
  EXPECT_EQ(cb->itemText(1234), "1234");
  EXPECT_EQ(cb->itemText(5000), "5000");
  auto* nonArr = g1->findChild<QCheckBox*>("ChBNonArrondi");
  ASSERT_NE(nonArr, nullptr);
  EXPECT_EQ(nonArr->pos(), QPoint(21, 35));
  EXPECT_EQ(Texte(nonArr->text()), "Arrondi minimum");
  EXPECT_EQ(Texte(nonArr->toolTip()), "Si coché, aucun arrondi pour +, -, * et puissance entière");
  auto* hyp = f->findChild<QCheckBox*>("CBHyperbolique");
  ASSERT_NE(hyp, nullptr);
  EXPECT_EQ(hyp->pos(), o.Hyperbolique.topLeft());
  EXPECT_EQ(Texte(hyp->text()), "Trigo hyperbolique");
  EXPECT_EQ(Texte(hyp->toolTip()), "Cochez pour calculs en trigonométrie hyperbolique");
  auto* g2 = f->findChild<QGroupBox*>("LMDGroupBox2");
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2->geometry(), o.Groupe2);
  EXPECT_EQ(Texte(g2->title()), "Fonctions trigo (circulaires)");
  auto* rad = g2->findChild<QRadioButton*>(o.Radian);
  auto* deg = g2->findChild<QRadioButton*>(o.Degre);
  ASSERT_NE(rad, nullptr);
  ASSERT_NE(deg, nullptr);
  EXPECT_EQ(rad->pos(), QPoint(8, 15));
  EXPECT_EQ(deg->pos(), QPoint(8, 30));
  EXPECT_EQ(Texte(rad->text()), "radian");
  EXPECT_EQ(Texte(deg->text()), "degré (division décimale)");
  // Both radio buttons name the same handler, so a change made to RBTrigoClick affects both units.
  EXPECT_EQ(rad->property("OnClick").toString(), "RBTrigoClick");
  EXPECT_EQ(deg->property("OnClick").toString(), "RBTrigoClick");
  auto* image = f->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), o.Image);
  // The picture is stretched to the label's rectangle, so the geometry above fixes its displayed
  // size whatever the size of the image file.
  EXPECT_TRUE(image->hasScaledContents());
  EXPECT_FALSE(image->pixmap().isNull());
  for (const char* b : {"ChBNonArrondiClick", "CBHyperboliqueClick", "RBTrigoClick"})
    EXPECT_TRUE(AGestionnaire(f, b)) << b;
}

// The client area is cut into two full-width bands: Panel2 takes hautBande from the top and Panel3
// takes what remains. For the algebraic window this gives 216 and 509 - 216 = 293, for the reverse
// Polish one 224 and 518 - 224 = 294. Only Panel5 has a height that depends on the window, because
// the two hold different rows of keys.
void VerifieBlocs(QWidget* f, const QSize& client, int hautBande, int hautPanel5) {
  EXPECT_EQ(f->findChild<QWidget*>("Panel1")->geometry(), QRect(QPoint(0, 0), client));
  EXPECT_EQ(f->findChild<QWidget*>("Panel2")->geometry(), QRect(0, 0, client.width(), hautBande));
  EXPECT_EQ(f->findChild<QWidget*>("Panel3")->geometry(),
            QRect(0, hautBande, client.width(), client.height() - hautBande));
  EXPECT_EQ(f->findChild<QWidget*>("Panel4")->geometry(), QRect(8, 16, 161, 249));
  EXPECT_EQ(f->findChild<QWidget*>("Panel5")->geometry(), QRect(180, 16, 153, hautPanel5));
  EXPECT_EQ(f->findChild<QWidget*>("Panel6")->geometry(), QRect(344, 16, 313, 169));
  auto* g = f->findChild<QGroupBox*>("LMDGroupBox1");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->geometry(), QRect(344, 192, 313, 84));
  EXPECT_EQ(Texte(g->title()), "Calculs sur entiers");
  // The cast needs no check at run time as long as callers pass one of the two calculator windows,
  // which are main windows. The central widget must fill exactly the client size, without the menu
  // bar.
  auto* mw = static_cast<QMainWindow*>(f);
  EXPECT_EQ(mw->centralWidget()->size(), client);
}

// One expected menu entry. Nom and Menu are object names, while Legende is the text the user sees.
struct TMenuAttendu {
  const char* Nom;
  const char* Menu;
  const char* Legende;
  const char* Raccourci;
  int Coche;  // -1: not checkable
  const char* Gestionnaire;  // nullptr: none
};

// Checks the titles of the menu bar in order, then each listed entry. Entries that exist in a menu
// but not in the list are not reported, so a new entry needs a new row to be covered.
void VerifieMenus(QMainWindow* f, const std::vector<TMenuAttendu>& items) {
  QMenuBar* barre = f->findChild<QMenuBar*>("MainMenu1");
  ASSERT_NE(barre, nullptr);
  EXPECT_EQ(f->menuBar(), barre);
  std::vector<std::string> titres;
  for (QAction* a : barre->actions()) titres.push_back(Texte(a->text()));
  EXPECT_EQ(titres, (std::vector<std::string>{"Mode", "Edition", "Options", "Aide"}));
  for (const TMenuAttendu& m : items) {
    SCOPED_TRACE(m.Nom);
    auto* a = f->findChild<QAction*>(m.Nom);
    ASSERT_NE(a, nullptr);
    auto* menu = f->findChild<QMenu*>(m.Menu);
    ASSERT_NE(menu, nullptr);
    // The action is found anywhere under the window, so this line is what proves that it sits in
    // the expected menu.
    EXPECT_TRUE(menu->actions().contains(a));
    EXPECT_EQ(Texte(a->text()), m.Legende);
    // An empty string makes an empty key sequence, so a row with "" demands that the entry has no
    // shortcut.
    EXPECT_EQ(a->shortcut(), QKeySequence(m.Raccourci));
    // Coche has three cases: -1 is a plain entry, 0 a checkable one that is off, 1 a checkable one
    // that is on. The state is compared only for the last two.
    EXPECT_EQ(a->isCheckable(), m.Coche >= 0);
    if (m.Coche >= 0) {
      EXPECT_EQ(a->isChecked(), m.Coche == 1);
    }
    EXPECT_EQ(a->property("OnClick").toString().toStdString(),
              m.Gestionnaire ? m.Gestionnaire : "");
    if (m.Gestionnaire) {
      EXPECT_TRUE(AGestionnaire(f, m.Gestionnaire));
    }
  }
}

// Every caption fits its control: no clipped text.
void VerifieLegendesLisibles(QWidget* f) {
  // Measures each caption in the control's current font, so the window must be polished first. A
  // key 57 pixels wide, for example, leaves 55 for its caption after the margin of 2. Check boxes
  // and radio buttons lose 20, as their mark stands beside the text. Longer captions, a larger
  // font or another font on the machine can all make this fail.
  for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty()) continue;
    const int marge = qobject_cast<QPushButton*>(b) ? 2 : 20;  // inside the bevel; box and gap
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + marge, b->width())
        << b->objectName().toStdString();
  }
  for (QLabel* l : f->findChildren<QLabel*>()) {
    if (!l->text().isEmpty()) {
      // A label has no frame or mark to allow for, so its text may use the full width.
      EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
          << l->objectName().toStdString();
    }
  }
}

}  // namespace

// The window is built directly, without starting the library or showing it. Polishing applies the
// style, so that the fonts and sizes read below are the final ones.
TEST(DispositionCalculatrices, FenetreAlgebrique) {
  TFicheNaive f;
  f.ensurePolished();
  EXPECT_EQ(Texte(f.windowTitle()), "La calculatrice de Elvard   ---  Mode algébrique classique.");
  VerifieBlocs(&f, QSize(667, 509), 216, 177);
  VerifieHaut(&f, {QRect(24, 128, 217, 57), QRect(272, 184, 0, 0), QRect(272, 128, 185, 57),
                   QRect(488, 120, 129, 89), "RBradian", "RBdegre"});
  VerifieCommunes(&f, true);
  for (const TControleAttendu& a : PropresNaive) VerifieControle(&f, a);
  VerifieToucheE(&f, "Multiplier par une puissance de 10");
  // These keys belong to the other window only. findChild would return null for a misspelt name
  // too, so the names must match those of PropresPolonaise.
  for (const char* absente : {"BitBtnEnter", "BitBtnClear", "BitBtnEchxy", "BitBtnPileZero",
                              "BitBtnRotBas", "BitBtnRotHaut"})
    EXPECT_EQ(f.findChild<QWidget*>(absente), nullptr) << absente;
  // The entry of the mode already shown has no handler: Classique1 here, Notationpolonaiseinverse1
  // in the other window. The entry of the other mode names the slot that switches.
  VerifieMenus(&f, {
      {"Notationpolonaiseinverse1", "Mode1", "Notation polonaise inverse", "", 0,
       "Notationpolonaiseinverse1Click"},
      {"Classique1", "Mode1", "Classique", "", 0, nullptr},
      {"Copier1", "Edition1", "Copier", "Ctrl+C", -1, "Copier1Click"},
      {"Coller1", "Edition1", "Coller", "Ctrl+V", -1, "BitBtnCollerClick"},
      {"PgcdAfficherlescoefficientsdeBezout1", "Options1",
       "Pgcd: Afficher les coefficients de Bezout", "", 1,
       "PgcdAfficherlescoefficientsdeBezout1Click"},
      {"Aidedelacalculatrice1", "Aide1", "Aide de la calculatrice", "", -1, "BitBtnAideClick"},
      {"Apropos1", "Aide1", "A propos...", "", -1, "Apropos1Click"},
  });
  VerifieLegendesLisibles(&f);
}

TEST(DispositionCalculatrices, FenetrePolonaise) {
  TFichePolonaise f;
  f.ensurePolished();
  EXPECT_EQ(Texte(f.windowTitle()),
            "La calculatrice de Elvard  ---  Mode: notation polonaise inverse.");
  VerifieBlocs(&f, QSize(683, 518), 224, 201);
  // The two upper groups stand 8 pixels further left and 8 lower than in the algebraic window,
  // which fits the band being 224 high instead of 216.
  VerifieHaut(&f, {QRect(16, 136, 217, 57), QRect(264, 200, 0, 0), QRect(264, 136, 185, 57),
                   QRect(496, 120, 137, 97), "RBRadian", "RBDegre"});
  VerifieCommunes(&f, false);
  for (const TControleAttendu& a : PropresPolonaise) VerifieControle(&f, a);
  VerifieToucheE(&f, "Mutiplication par une puissance de 10");
  // The reverse of the list in the algebraic test: equals, brackets and the two clearing keys have
  // no place in this window.
  for (const char* absente : {"BEgal", "BOuvPar", "BFermPar", "BClearEdit", "BClearTotal"})
    EXPECT_EQ(f.findChild<QWidget*>(absente), nullptr) << absente;
  VerifieMenus(&f, {
      {"Notationpolonaiseinverse1", "Mode1", "Notation polonaise inverse", "", 1, nullptr},
      {"Classique1", "Mode1", "Classique", "", 0, "Classique1Click"},
      {"Copier1", "Edition1", "Copier", "Ctrl+C", -1, "Copier1Click"},
      {"Coller1", "Edition1", "Coller", "Ctrl+V", -1, "BitBtnCollerClick"},
      {"PgcdAffichecoefdeBezout1", "Options1", "Pgcd: Affiche coef. de Bezout", "", 1,
       "PgcdAffichecoefdeBezout1Click"},
      {"Aidedelacalculatrice1", "Aide1", "Aide de la calculatrice", "", -1, "BitBtnAideClick"},
      {"Apropos1", "Aide1", "A propos...", "", -1, "Apropos1Click"},
  });
  VerifieLegendesLisibles(&f);
}

// Caption colours and heights of the keys.
TEST(DispositionCalculatrices, CouleursEtTaillesDesLegendes) {
  TFicheNaive n;
  TFichePolonaise p;
  n.ensurePolished();
  p.ensurePolished();
  // A sample of keys for each style, not the full set. BitBtnLn at 13 pixels and ASin at 11 stand
  // in the same panel, so the size cannot be deduced from the panel alone.
  struct { QWidget* Fenetre; const char* Nom; QColor Couleur; int Pixels; } cas[] = {
      {&n, "Button7", Qt::black, 11},      {&n, "ButtonPoint", Qt::black, 16},
      {&n, "BEgal", Qt::red, 16},          {&n, "BClearEdit", Qt::red, 13},
      {&n, "BOuvPar", Qt::red, 11},        {&n, "BitBtnLn", Qt::red, 13},
      {&n, "ASin", Qt::red, 11},           {&n, "BitBtnConversion", Qt::red, 11},
      {&n, "BitBtnpgcd", QColor(0, 0, 128), 11},
      {&n, "BitBtnAbandonCalcul", QColor(0, 128, 0), 13},
      {&p, "BitBtnEnter", Qt::red, 13},    {&p, "BitBtnClear", Qt::red, 13},
      {&p, "BitBtnCMoins", Qt::red, 13},   {&p, "BitBtn5", QColor(0, 0, 128), 11},
  };
  for (const auto& c : cas) {
    auto* b = c.Fenetre->findChild<QPushButton*>(c.Nom);
    ASSERT_NE(b, nullptr) << c.Nom;
    // Each key is polished itself, since palette and font are read right after and must already
    // include the style.
    b->ensurePolished();
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), c.Couleur) << c.Nom;
    // pixelSize returns -1 for a font set in points, so this also requires the size to be given in
    // pixels.
    EXPECT_EQ(b->font().pixelSize(), c.Pixels) << c.Nom;
    EXPECT_TRUE(b->font().bold()) << c.Nom;
  }
}

// A key's hint is drawn in the font and colours of hints, whatever its
// caption's style.
TEST(DispositionCalculatrices, BullesDansLeStyleDesBulles) {
  TFicheNaive n;
  TFichePolonaise p;
  // The sample mixes large, red and green captions, the coloured E key and keys of both windows,
  // so a hint that took over its key's style would differ from the standard one.
  struct { QWidget* Fenetre; const char* Nom; } cas[] = {
      {&n, "ButtonPoint"}, {&n, "BClearTotal"}, {&p, "BitBtnEnter"},
      {&n, "BitBtnAbandonCalcul"}, {&n, "BitBtnPart"}, {&n, "ColorBtn1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Fenetre->show();
    auto* b = c.Fenetre->findChild<QWidget*>(c.Nom);
    ASSERT_NE(b, nullptr);
    const QPoint pos(5, 5);
    // The event that Qt sends after the mouse has rested on a control is built by hand, which
    // avoids moving the pointer and waiting for the delay.
    QHelpEvent e(QEvent::ToolTip, pos, b->mapToGlobal(pos));
    QApplication::sendEvent(b, &e);
    QLabel* bulle = nullptr;
    // Qt shows hints in a private top-level class, so it can be found only by its class name. That
    // class derives from QLabel, which makes the cast valid.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) bulle = static_cast<QLabel*>(w);
    ASSERT_NE(bulle, nullptr);
    EXPECT_EQ(bulle->text(), b->toolTip());
    EXPECT_EQ(bulle->font(), QToolTip::font());
    EXPECT_FALSE(bulle->font().bold());
    // The colour is read through the label's own foreground role, the one it is drawn with, and
    // not through a fixed role.
    EXPECT_EQ(bulle->palette().color(bulle->foregroundRole()),
              QToolTip::palette().color(QPalette::ToolTipText));
    QToolTip::hideText();
    c.Fenetre->hide();
  }
}

// Both windows render at their fixed sizes, menu bar above the client area.
TEST(DispositionCalculatrices, Rendu) {
  TFicheNaive n;
  TFichePolonaise p;
  // The casts give both entries one type, which the braced list needs to be deduced.
  for (QMainWindow* f : {static_cast<QMainWindow*>(&n), static_cast<QMainWindow*>(&p)}) {
    f->show();
    // Lets the pending show and layout events run, so that the menu bar has its final height
    // before the picture is taken and the sizes are compared.
    QCoreApplication::processEvents();
    const QPixmap image = f->grab();
    EXPECT_FALSE(image.isNull());
    // A pixmap's size counts device pixels, so this equality supposes a display scale of 1.
    EXPECT_EQ(image.size(), f->size());
    // The menu bar adds to the client height instead of covering part of it: the algebraic window
    // is 509 pixels plus the bar. Anything else stacked in the window, such as a status bar, would
    // break the sum.
    EXPECT_EQ(f->height(), f->centralWidget()->height() + f->menuBar()->height());
    // Equal minimum and maximum sizes are what keeps the user from resizing the window, and the
    // missing maximize button goes with that.
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    // When the variable is set, it names the folder that receives one PNG per window, named after
    // the window's object name, for viewing by eye. Without it nothing is written, and the checks
    // are the same in both cases.
    if (const char* dossier = std::getenv("NUMERELLE_CAPTURES"))
      image.save(QString(dossier) + "/" + f->objectName() + ".png");
    f->hide();
  }
}
