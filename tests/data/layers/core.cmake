# A tree with one include of each forbidden kind, for the layer check's own test.
set(TRIVANTA_CORE_FILES platform/codepage.cpp platform/codepage.h)
