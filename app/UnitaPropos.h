// The About window.
#pragma once

#include <QPixmap>

#include "FicheModale.h"
#include "ui_aPropos.h"

// Its widgets come from the generated Ui base; Dessin is static, so the picture can be made
// without a window.
class TFicheApropos : public TFicheModale, public Ui::FicheApropos {
  Q_OBJECT
public:
  explicit TFicheApropos(QWidget* Parent = nullptr);

  // The window's picture, 281 by 153.
  static QPixmap Dessin();

public slots:
  void FormCreate(QObject* Sender = nullptr);
  void Button1Click(QObject* Sender = nullptr);
};
