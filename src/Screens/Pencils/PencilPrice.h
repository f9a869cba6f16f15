#pragma once

#include <string>

class Pencil;

/// What the pencil costs, as it is shown: the coins of its rarity, or the word for free.
std::string PriceText(const Pencil& pencil);
