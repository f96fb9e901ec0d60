/*
 * Factorises a number and shows its prime factors and exponents in a two-column grid, with Euler's
 * totient in a separate field. Remplit brings in the data: it fills ListeFacteurs, copies that
 * list into the grid and derives the totient from it. Row 0 of the cell methods is the table's
 * header, which Qt keeps apart from the data, so these methods shift the other rows by one.
 * Resizes of the two containers reach the layout methods through the event filter.
 */
#include "UnitDiviseurs.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

#include "Multiprecision.h"
#include "Platform.h"

TFicheDiviseurs::TFicheDiviseurs(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  // Sizeable, with only a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  resize(285, 414);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  StringGrid1->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: #c0c0c0;"
                     " border: 1px solid #808080; padding: 1px; }"));
  StringGrid1->setStyleSheet(QStringLiteral("QTableWidget { background-color: #f0f0f0;"
                                            " gridline-color: #808080; }"));
  StringGrid1->horizontalHeader()->setFont(StringGrid1->font());
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  Panel1->installEventFilter(this);
  LMDGroupBox1->installEventFilter(this);
  RelieClic(Button1, &TFicheDiviseurs::Button1Click);
  RelieClic(Button2, &TFicheDiviseurs::Button2Click);
  RelieClic(Button3, &TFicheDiviseurs::Button3Click);
  // FormCreate makes ListeFacteurs, which Remplit dereferences, so it has to run before the first
  // Remplit.
  Protege([this] { FormCreate(this); });
}

TFicheDiviseurs::~TFicheDiviseurs() = default;

int TFicheDiviseurs::RowCount() const { return StringGrid1->rowCount() + 1; }

// n includes the heading row: 4 gives three table rows, while 1 or 0 gives none and leaves the
// header in place.
void TFicheDiviseurs::SetRowCount(int n) { StringGrid1->setRowCount(n > 1 ? n - 1 : 0); }

std::string TFicheDiviseurs::Cells(int Colonne, int Ligne) const {
  const QTableWidgetItem* item = Ligne == 0 ? StringGrid1->horizontalHeaderItem(Colonne)
                                            : StringGrid1->item(Ligne - 1, Colonne);
  // A cell that was never filled has no item and reads as empty text.
  return item ? TexteUtf8(item->text()) : std::string();
}

void TFicheDiviseurs::SetCells(int Colonne, int Ligne, const std::string& Texte) {
  if (Ligne == 0) {
    auto* titre = new QTableWidgetItem(TexteQt(Texte));
    titre->setFont(StringGrid1->font());
    StringGrid1->setHorizontalHeaderItem(Colonne, titre);
    return;
  }
  auto* item = new QTableWidgetItem(TexteQt(Texte));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // The table takes ownership of the item and deletes the one it replaces, so refilling a cell
  // leaks nothing.
  StringGrid1->setItem(Ligne - 1, Colonne, item);
}

bool TFicheDiviseurs::eventFilter(QObject* Objet, QEvent* Evenement) {
  if (Evenement->type() == QEvent::Resize) {
    if (Objet == Panel1) Protege([this] { Panel1Resize(Panel1); });
    else if (Objet == LMDGroupBox1) Protege([this] { LMDGroupBox1Resize(LMDGroupBox1); });
  }
  return TFicheModale::eventFilter(Objet, Evenement);
}

void TFicheDiviseurs::Remplit(const TMultiPrec& x) {
  Factorise(x, *ListeFacteurs);
  // The rows must exist before SetCells places items in them. For x = 12 the list holds 2 with
  // exponent 2 and 3 with exponent 1, so the count is 3 with the heading, and the totient is 4.
  SetRowCount(ListeFacteurs->Count() + 1);
  for (int32_t i = 0; i < ListeFacteurs->Count(); ++i) {
    SetCells(0, i + 1, ListeFacteurs->Diviseur(i).VersChaineGroupee());
    SetCells(1, i + 1, std::to_string(ListeFacteurs->Exposant(i)));
  }
  TMultiPrec t;
  IndicatriceEuler(x, *ListeFacteurs, t);
  LMDEdit1->setText(TexteQt(t.VersChaineGroupee()));
}

void TFicheDiviseurs::FormCreate(QObject*) {
  SetCells(0, 0, "Facteur premier");
  SetCells(1, 0, "Exposant");
  ListeFacteurs = std::make_unique<TListeDiviseurs>();
  LMDEdit1->resize(LMDGroupBox1->width() - 15, LMDEdit1->height());
}

void TFicheDiviseurs::LMDGroupBox1Resize(QObject*) {
  LMDEdit1->resize(LMDGroupBox1->width() - 15, LMDEdit1->height());
}

void TFicheDiviseurs::Panel1Resize(QObject*) {
  StringGrid1->setGeometry(0, 0, Panel1->width(), Panel1->height());
  const int w = StringGrid1->width();
  // Integer arithmetic: a width of 280 gives columns of 200 and 60, which leaves 20 pixels
  // uncovered.
  StringGrid1->setColumnWidth(0, 3 * w / 4 - 10);
  StringGrid1->setColumnWidth(1, w / 4 - 10);
}

void TFicheDiviseurs::Button1Click(QObject*) {
  std::string texte;
  // Starts at 1 to leave out the headings; each factor becomes one line, with a tab before its
  // exponent.
  for (int i = 1; i < RowCount(); ++i) texte += Cells(0, i) + '\t' + Cells(1, i) + '\n';
  EcritPressePapier(texte);
}

void TFicheDiviseurs::Button2Click(QObject*) { done(mrCancel); }

void TFicheDiviseurs::Button3Click(QObject*) {
  // QLineEdit copies only its selection, so the whole text is selected first.
  LMDEdit1->selectAll();
  LMDEdit1->copy();
}

void TFicheDiviseurs::FormClose(QObject*) {
  // Drops the selection that Button3Click leaves, since the same window serves the next opening.
  LMDEdit1->setSelection(0, 0);
  LMDEdit1->setCursorPosition(0);
  LMDEdit1->setFocus();
}
