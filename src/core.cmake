# The files without widgets, built as the core library that everything else
# stands on: record layer, code page, INI files, routines, numbering,
# checkers and the whole-file writer, with what they need (program folder
# and clock, caller tags, wiring reports). They see nothing but Qt Core, and
# the layer check keeps them from including any other file of the program.
set(TRIVANTA_CORE_FILES
  platform/cp1252.cpp platform/cp1252.h
  platform/environment.cpp platform/environment.h
  platform/inifile.cpp platform/inifile.h
  platform/keyrules.cpp platform/keyrules.h
  platform/safefile.cpp platform/safefile.h
  platform/wiring.cpp platform/wiring.h
  common/routines.cpp common/routines.h
  common/texts.h
  dialogs/checkers.cpp dialogs/checkers.h
  dialogs/numbering.cpp dialogs/numbering.h
  dialogs/tags.cpp dialogs/tags.h
  archive/archivefiles.cpp archive/archivefiles.h
  archive/archivestore.cpp archive/archivestore.h
  archive/daymonth.cpp archive/daymonth.h
  archive/monthlytotals.cpp archive/monthlytotals.h
  archive/record.cpp archive/record.h
  archive/recordfile.cpp archive/recordfile.h
  archive/recordlayout.cpp archive/recordlayout.h
  archive/recordview.cpp archive/recordview.h
  archive/records.h
  billing/documenttotals.cpp billing/documenttotals.h
  billing/issuer.cpp billing/issuer.h
  billing/stockrules.cpp billing/stockrules.h
  billing/receiptsummary.cpp billing/receiptsummary.h
  deadlines/deadlinerules.cpp deadlines/deadlinerules.h
  members/cardsettings.cpp members/cardsettings.h
  training/bankchecks.cpp training/bankchecks.h
  training/rtfsheet.cpp training/rtfsheet.h
  training/sheetrules.cpp training/sheetrules.h
)
