#pragma once

// The rows of the item list, and what its popups may make.

#include <variant>

#include "game/prelude.h"

namespace orvanta {

namespace data {
struct Amount;
}

/// One row: a piece of equipment, a consumable or a survival tool.
using ItemRow = std::variant<data::Equip*, data::Consumables*, data::Survival*>;

/// The found items of an `ItemTab`: equipment and consumables in table order, then the tools by their sort key.
Vector<ItemRow> UpdataItemList(int tab);

/// Whether the research points pay for `costs` taken `times`.
bool CanPay(const Vector<data::Amount>& costs, int times);

/// How many of a consumable may be made after `count`: one more only while every cost stays payable, and never so
/// many that the stock would pass 99.
int NextCreateCount(const data::Consumables& item, int count);

/// The icons that fall into the workbench for a cost of `amount` paid `times`: one a unit when the amount is below 5,
/// else a handful that grows with the hundreds and the tens of the whole payment.
int MaterialIconCount(int amount, int times);

/// The workbench's name box holding a text alone, as the research screen shows its work: centred on x, its top at y.
void DrawNamebox(Graphics& g, const String& text, int x, int y);

}  // namespace orvanta
