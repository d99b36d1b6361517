#pragma once

#include "shop/purchase/ShopProductNames.h"

namespace vx {

class IAPPriceText;

/// The products of the four packs whose price follows the player's progress.
struct ProgressProducts {
    ShopProductNames lunar, silver, gold, diamond;
};

namespace ProgressPrices {

using enum ShopProductNames;

/// By the highest world, 1 to 3, whose intro the player has seen; row 0 before any.
inline constexpr ProgressProducts POPUPS[]{{lunar_origin, silver_origin, gold_origin, diamond_origin},
                                           {lunar_sale1, silver_sale1, gold_sale1, diamond_sale1},
                                           {lunar_sale2, silver_sale2, gold_sale2, diamond_sale2},
                                           {lunar_sale3, silver_sale3, gold_sale3, diamond_sale3}};
/// The shop asks less of gold and diamond buyers further on.
inline constexpr ProgressProducts SHOP[]{{lunar_origin, silver_origin, gold_origin, diamond_origin},
                                         {lunar_sale1, silver_sale1, gold_sale1, diamond_sale1},
                                         {lunar_sale2, silver_sale2, gold_sale1, diamond_sale1},
                                         {lunar_sale3, silver_sale3, gold_sale2, diamond_sale1}};

/// The highest of worlds 1, 2 and 3 whose intro is complete, or 0.
int IntroWorld();

}  // namespace ProgressPrices

/// Points a price label at a product and writes that price now, also while the label is shown.
void RelabelPrice(IAPPriceText& label, ShopProductNames product);

}  // namespace vx
