#pragma once

namespace vx {

/// Every product of the store. Screens keep the numbers and the store knows the names, so neither ever changes.
/// One that ends in "_origin" is the full-price twin of a product on sale.
enum class ShopProductNames {
ball_master_pack, ball_master_pack_origin, diamond_1, diamond_2, diamond_3, diamond_4, diamond_5, diamond_6, map_2, map_3, remove_ads, remove_ads_origin, starter_pack, starter_pack_origin, supply_origin, supply_sale1, supply_sale2, apple_1, apple_2, apple_3, apple_4, apple_5, apple_6, snowy_starter_origin, snowy_starter, winter_festival_origin, winter_festival, Merry_Christmas_origin, Merry_Christmas, holy_night_origin, holy_night, frosty_origin, frosty, christmas_legend_origin, christmas_legend, apple7_origin, apple7, apple8_origin, apple8, apple9_origin, apple9, apple10_origin, apple10, apple11_origin, apple11, apple12_origin, apple12, map_4_origin, map_4, silver_origin, silver_sale1, silver_sale2, silver_sale3, gold_origin, gold_sale1, gold_sale2, gold_sale3, diamond_origin, diamond_sale1, diamond_sale2, diamond_sale3, lunar_origin, lunar_sale1, lunar_sale2, lunar_sale3,
};

}  // namespace vx
