// From the cells of word blocks back to plain words.
#pragma once

#include "grid/model/box_cell.h"

namespace bristlow::OperatorUtil {

std::string getWordsFromLetterInfo(const CellWord& letters);
/// One word for each row that has any text.
std::vector<std::string> getWordsFromRowsOfWords(const std::vector<CellWord>& rowsOfWords);
/// The words of several blocks, in order.
std::vector<std::string> getWordsFromArrayofRowsOfWords(const std::vector<std::vector<CellWord>>& blocks);

} // namespace bristlow::OperatorUtil
