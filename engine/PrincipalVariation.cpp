/*
 * Keeps the best line found from each ply: row p starts at index p and ends with PV_END. The
 * search ends a child's row before the parent copies it with PvUpdate.
 */
#include "engine/PrincipalVariation.h"

#include <cstdlib>

void PvTerminate(PvTable* table, int ply) { table->row[ply][ply] = PV_END; }

// At ply 1 the cell goes to row 1, index 1, and the rest comes from row 2 up to its PV_END.
void PvUpdate(PvTable* table, CellIndex cell, int ply) {
    std::uint16_t* line = table->row[ply];
    line[ply] = cell;
    for (int j = ply + 1; j < SEARCH_MAX_PLY; ++j) {
        line[j] = table->row[ply + 1][j];
        if (line[j] == PV_END) break;
    }
}

CellIndex PvGetRoot(const PvTable* table, int index) { return table->row[0][index]; }

// The returned length leaves out PV_END.
int PvCopyRoot(const PvTable* table, CellIndex line[SEARCH_MAX_PLY]) {
    for (int i = 0; i < SEARCH_MAX_PLY; ++i) {
        line[i] = table->row[0][i];
        if (line[i] == PV_END) return i;
    }
    return SEARCH_MAX_PLY;
}

PvTable* PvNew() { return static_cast<PvTable*>(std::malloc(sizeof(PvTable))); }

int PvFree(PvTable* table) {
    if (table == nullptr) return 0;
    std::free(table);
    return 1;
}

int PvClear(PvTable* table) {
    for (auto& line : table->row)
        for (auto& entry : line) entry = PV_END;
    return -1;
}
