// Operations on the triangular principal-variation table of the search.
#pragma once

#include "engine/SearchState.h"

void PvTerminate(PvTable* table, int ply);
void PvUpdate(PvTable* table, CellIndex cell, int ply);
CellIndex PvGetRoot(const PvTable* table, int index);
int PvCopyRoot(const PvTable* table, CellIndex line[SEARCH_MAX_PLY]);

// Separately allocated tables (the search uses the one inside its state).
PvTable* PvNew();
int PvFree(PvTable* table);
int PvClear(PvTable* table);
