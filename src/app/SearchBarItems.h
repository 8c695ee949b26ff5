// The fixed lists of the search bar and the paging bars.
#pragma once

#include <array>
#include <string_view>

// The area box, by item index; the index selects the request's area value.
inline constexpr std::array<std::string_view, 63> AreaCaptions = {
    "所有地区", "江浙沪", "珠三角", "港澳台", "海外",   "北京",   "香港", "上海", "杭州",
    "广州",     "深圳",   "南京",   "武汉",   "天津",   "成都",   "哈尔滨", "重庆", "宁波",
    "无锡",     "济南",   "苏州",   "温州",   "青岛",   "沈阳",   "福州", "西安", "长沙",
    "合肥",     "南宁",   "南昌",   "郑州",   "厦门",   "大连",   "常州", "石家庄", "东莞",
    "安徽",     "福建",   "甘肃",   "广东",   "广西",   "贵州",   "海南", "河北", "黑龙江",
    "河南",     "湖北",   "湖南",   "江苏",   "江西",   "吉林",   "辽宁", "内蒙古", "宁夏",
    "青海",     "山东",   "山西",   "陕西",   "四川",   "新疆",   "西藏", "云南", "浙江",
};

// The display modes of the result and shop pages.
inline constexpr std::array<std::string_view, 2> DisplayModeCaptions = {"列表显示", "大图显示"};

// Captions of the left notebook's pages, in page order.
inline constexpr std::array<std::string_view, 4> NotebookPageCaptions = {"商品类目", "淘宝卖家",
                                                                         "淘宝频道", "热门活动"};
