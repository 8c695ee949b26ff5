// Generates a realistic-looking catalog: the marketplace's top-level
// categories with two or three levels below, a few thousand sellers across
// the country and goods with Chinese titles, prices and sales figures.
#include "demo/Catalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace demo {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random final {
public:
    // Seeding fixes the whole sequence, so generateCatalog gives an identical catalog for the same
    // seed and goods count.
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        // The state is only a running sum of a fixed increment, and each output mixes that sum, so
        // the n-th value depends only on the seed and n.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits and scales them by 2^-53, giving a double in [0, 1) that never reaches
    // 1.0.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // n must be nonzero, because the modulo divides by it; pick always passes an array length of
    // at least one.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // The array length comes from the parameter type, so only real arrays can be passed, not
    // pointers.
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) { return items[below(N)]; }

private:
    std::uint64_t m_state;
};

// Tree::add hands out category ids in call order, so this order fixes the top-level ids 1, 2, 3
// and so on. addChildren looks each name up in childSpecs by its exact text.
const char* const TopLevelNames[] = {
    "女装/女士精品", "书籍/杂志/报纸", "男装", "箱包皮具/热销女包/男包", "饰品/流行首饰/时尚饰品新",
    "运动鞋", "汽车/用品/配件/改装/摩托", "运动服/运动包/颈环配件", "服饰配件/皮带/帽子/围巾",
    "音乐/影视/明星/音像", "古董/邮币/字画/收藏", "女士内衣/男士内衣/家居服", "童装/童鞋/孕妇装",
    "特价机票/门票旅游/酒店客栈", "数码相机/摄像机/摄影器材", "电玩/配件/游戏/攻略", "3C数码配件市场",
    "电脑硬件/显示器/电脑周边", "网络设备/网络相关", "台式机/一体机/服务器", "闪存卡/U盘/存储/移动硬盘",
    "办公设备/耗材/相关服务", "居家日用/收纳/礼品", "厨房/餐饮用具", "日化/清洁/护理",
    "床上用品/靠垫/毛巾/布艺", "家装饰品/窗帘/地毯", "奶粉/辅食/营养品", "尿片/洗护/喂哺等用品",
    "益智玩具/早教/童车床/出行", "零食/坚果/茶叶/特产", "滋补/生鲜/速食/订餐", "保健食品",
    "MP3/MP4/iPod/录音笔", "手机", "国货精品手机", "腾讯QQ专区", "笔记本电脑", "运动/瑜伽/健身/球迷用品",
    "户外/登山/野营/旅行用品", "玩具/模型/娃娃/人偶", "网游装备/游戏币/帐号/代练", "IP卡/网络电话/手机号码",
    "网络游戏点卡", "家具/家具定制/宜家代购", "鲜花速递/花卉仿真/绿植园艺", "移动/联通/小灵通充值中心",
    "装潢/灯具/五金/安防/卫浴", "品牌手表/流行手表", "彩妆/香水/美发/工具", "流行男鞋", "女鞋",
    "珠宝/钻石/翡翠/黄金", "ZIPPO/瑞士军刀/眼镜", "宠物/宠物食品及用品", "其它", "厨房电器", "生活电器",
    "个人护理/保健/按摩器材", "影音电器", "美容护肤/美体/精油", "演出/吃喝玩乐折扣券", "世博会特许商品",
    "网店/网络服务/个性定制/软件", "乐器/吉他/钢琴/配件",
    // Top-level categories that have no picture of their own in the program.
    "二手闲置/跳蚤市场", "农用物资/农机/农具", "本地生活/同城服务",
};

// Children of some top-level categories: "child:grandchild,grandchild[a;b]|child".
const std::map<std::string, const char*>& childSpecs()
{
    // In each spec, '|' separates children and ':' starts a child's grandchildren, which ','
    // separates. A "[a;b]" after a grandchild lists its own children, separated by ';'. A key that
    // matches no TopLevelNames entry is never used.
    static const std::map<std::string, const char*> specs = {
        {"女装/女士精品", "连衣裙:雪纺连衣裙,针织连衣裙,蕾丝连衣裙[短袖蕾丝连衣裙;无袖蕾丝连衣裙]|T恤:短袖T恤,长袖T恤|衬衫:雪纺衫,格子衬衫|裤子:牛仔裤,休闲裤,打底裤|半身裙:短裙,长裙|外套:风衣,小西装,针织开衫"},
        {"男装", "T恤:短袖T恤,POLO衫|衬衫:商务衬衫,休闲衬衫|裤子:牛仔裤,休闲裤,西裤|外套:夹克,风衣|西服套装"},
        {"手机", "诺基亚:N系列[N97;N86],E系列,C系列|三星:翻盖手机,直板手机|摩托罗拉|索尼爱立信|HTC:触屏手机,智能手机|苹果:iPhone 3GS,iPhone 4"},
        {"笔记本电脑", "联想:ThinkPad,IdeaPad|戴尔|惠普|华硕:上网本,游戏本|宏碁|东芝"},
        {"运动鞋", "跑步鞋|篮球鞋|板鞋:低帮板鞋,高帮板鞋|休闲鞋|帆布鞋|足球鞋"},
        {"女鞋", "单鞋:高跟鞋,平底鞋,坡跟鞋|凉鞋|靴子:短靴,长靴,雪地靴|拖鞋|帆布鞋"},
        {"流行男鞋", "休闲皮鞋|正装皮鞋|凉鞋|拖鞋|靴子:马丁靴,工装靴"},
        {"书籍/杂志/报纸", "小说:言情小说,武侠小说,侦探小说|文学:散文,诗歌|经管励志|少儿读物:绘本,童话|教材教辅:考研,英语学习|杂志"},
        {"零食/坚果/茶叶/特产", "坚果炒货:开心果,碧根果,瓜子|茶叶:铁观音,龙井,普洱茶[生普;熟普]|饼干糕点|糖果巧克力|地方特产:牛肉干,腊肉"},
        {"保健食品", "维生素|蛋白粉|鱼油|蜂蜜|减肥食品"},
        {"厨房电器", "电饭煲|电磁炉|豆浆机|微波炉|电水壶|榨汁机"},
        {"生活电器", "电风扇|加湿器|吸尘器|电熨斗|取暖器|饮水机"},
        {"影音电器", "音箱|耳机:入耳式耳机,头戴式耳机|DVD播放机|收音机|功放"},
        {"国货精品手机", "双卡手机|老人手机|商务手机|音乐手机"},
        {"其它", "杂货|虚拟物品|定制服务"},
        {"腾讯QQ专区", "QQ会员|QQ靓号|Q币"},
        {"网络游戏点卡", "魔兽世界点卡|征途点卡|盛大一卡通|网易一卡通"},
        {"世博会特许商品", "海宝公仔|世博纪念章|世博邮票"},
        {"3C数码配件市场", "手机电池|充电器|数据线|手机贴膜|保护套"},
        {"数码相机/摄像机/摄影器材", "数码相机:卡片机,单反相机[单反套机;单反机身]|摄像机|镜头|三脚架|存储卡"},
    };
    return specs;
}

// Empty pieces are dropped, so "a||b" gives {"a","b"} and an empty text gives nothing. For "a|b":
// end 1 gives "a", start becomes 2, find fails so end is 3 and "b" is added, then start 4 ends the
// loop.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Holds the catalog by reference and numbers categories from 1, which leaves 0 free as the parent
// of top-level categories. leaves keeps only categories with nothing below them, and goods are
// placed only in those.
struct Tree {
    Catalog& catalog;
    std::vector<std::pair<std::int32_t, std::string>> leaves;  // (cid, name)
    std::int32_t nextCid = 0;

    std::int32_t add(std::int32_t parent, const std::string& name)
    {
        const std::int32_t cid = ++nextCid;
        catalog.addCategory(cid, parent, name);
        return cid;
    }
};

// Adds the categories below one top-level category; leaves are collected in
// the tree.
void addChildren(Tree& tree, std::int32_t top, const std::string& topName)
{
    auto spec = childSpecs().find(topName);
    if (spec != childSpecs().end()) {
        for (const std::string& childSpec : split(spec->second, '|')) {
            const auto colon = childSpec.find(':');
            // With no colon, substr(0, npos) takes the whole spec as the child name.
            const std::string childName = childSpec.substr(0, colon);
            const std::int32_t child = tree.add(top, childName);
            // A child without ':' has no grandchildren, so it becomes a leaf itself.
            if (colon == std::string::npos) {
                tree.leaves.emplace_back(child, childName);
                continue;
            }
            for (const std::string& grandSpec : split(std::string_view(childSpec).substr(colon + 1), ',')) {
                const auto bracket = grandSpec.find('[');
                const std::string grandName = grandSpec.substr(0, bracket);
                const std::int32_t grand = tree.add(child, grandName);
                // A grandchild with a bracket list is not a leaf; its bracket entries are.
                if (bracket == std::string::npos) {
                    tree.leaves.emplace_back(grand, grandName);
                    continue;
                }
                // Takes the text between '[' and the last character, so the spec must end in ']'.
                // For "X[a;b]" (size 6, bracket 1) this is substr(2, 3), which is "a;b".
                const std::string inner = grandSpec.substr(bracket + 1, grandSpec.size() - bracket - 2);
                for (const std::string& name : split(inner, ';'))
                    tree.leaves.emplace_back(tree.add(grand, name), name);
            }
        }
        return;
    }
    // Otherwise the parts of the name are the children, each with a few
    // kinds below it.
    std::vector<std::string> parts = split(topName, '/');
    // A name without '/' would become a single child, so two children are made instead by adding
    // fixed suffixes to the name.
    if (parts.size() < 2)
        parts = {topName + "精品", topName + "配件"};
    static const char* const kinds[] = {"新款", "精品", "特惠"};
    for (const std::string& part : parts) {
        const std::int32_t child = tree.add(top, part);
        for (const char* kind : kinds) {
            const std::string name = kind + part;
            tree.leaves.emplace_back(tree.add(child, name), name);
        }
    }
}

// The word lists below feed makeTitle and the seller nicks. Changing their lengths or order
// changes every later draw for a given seed.
const char* const TitlePrefixes[] = {"2010新款", "2010夏季新款", "正品", "特价", "热卖", "专柜正品", "原装正品",
                                     "皇冠信誉", "秒杀", "清仓", "新品上市", "限时抢购"};
const char* const TitleStyles[] = {"韩版", "欧美风", "日系", "时尚", "经典", "简约", "复古", "潮流", "精致", "豪华",
                                   "迷你", "便携", "加厚", "超薄", "纯棉", "真皮", "大码", "修身", "休闲", "商务"};
const char* const TitleBrands[] = {"青柚", "花间", "木棉", "星辰", "悦享", "佳品", "优派", "美途", "金鼎", "雅致",
                                   "蓝月", "东方", "千禧", "欧尚", "乐活"};
const char* const TitleColours[] = {"黑色", "白色", "红色", "粉色", "蓝色", "灰色", "米色", "紫色", "咖啡色", "绿色"};
const char* const TitleSuffixes[] = {"包邮", "送礼品", "特价促销", "买一送一", "全国联保", "假一赔十", "现货",
                                     "七天无理由退换", "限量", "热销万件", "顺丰包邮", "品质保证"};

const char* const NickFirst[] = {"阳光", "快乐", "小鱼", "星星", "蓝天", "甜心", "幸福", "开心", "木子", "晴天",
                                 "小猪", "彩虹", "天使", "潮流", "时尚", "诚信", "优品", "金牌", "百姓", "淘淘"};
const char* const NickSecond[] = {"小屋", "小店", "数码", "服饰", "百货", "精品店", "专营店", "旗舰店", "杂货铺",
                                  "衣橱", "港湾", "之家", "部落", "商城", "工作室"};
const char* const NickLatin[] = {"happy", "sunny", "shop", "tb", "lucky", "star", "baby", "cool", "angel", "best"};

// weight is a relative chance: an entry of weight 14 is picked fourteen times as often as one of
// weight 1.
struct WeightedPlace {
    Place place;
    int weight;
};

// generateCatalog walks this table in order, subtracting weights, so reordering it changes which
// seed gives which place.
const std::vector<WeightedPlace>& weightedPlaces()
{
    static const std::vector<WeightedPlace> table = {
        {{"浙江", "杭州"}, 14}, {{"浙江", "宁波"}, 4}, {{"浙江", "温州"}, 4}, {{"浙江", "金华"}, 3},
        {{"上海", "上海"}, 12}, {{"北京", "北京"}, 8}, {{"天津", "天津"}, 2}, {{"重庆", "重庆"}, 2},
        {{"广东", "广州"}, 10}, {{"广东", "深圳"}, 8}, {{"广东", "东莞"}, 3}, {{"广东", "中山"}, 1},
        {{"广东", "珠海"}, 1}, {{"广东", "佛山"}, 2}, {{"广东", "惠州"}, 1}, {{"江苏", "南京"}, 3},
        {{"江苏", "无锡"}, 2}, {{"江苏", "苏州"}, 4}, {{"江苏", "常州"}, 2}, {{"湖北", "武汉"}, 2},
        {{"四川", "成都"}, 2}, {{"黑龙江", "哈尔滨"}, 1}, {{"山东", "济南"}, 1}, {{"山东", "青岛"}, 2},
        {{"辽宁", "沈阳"}, 1}, {{"辽宁", "大连"}, 1}, {{"福建", "福州"}, 2}, {{"福建", "厦门"}, 2},
        {{"福建", "泉州"}, 2}, {{"陕西", "西安"}, 1}, {{"湖南", "长沙"}, 1}, {{"安徽", "合肥"}, 1},
        {{"广西", "南宁"}, 1}, {{"江西", "南昌"}, 1}, {{"河南", "郑州"}, 1}, {{"河北", "石家庄"}, 1},
        {{"甘肃", "兰州"}, 1}, {{"贵州", "贵阳"}, 1}, {{"海南", "海口"}, 1}, {{"吉林", "长春"}, 1},
        {{"内蒙古", "呼和浩特"}, 1}, {{"宁夏", "银川"}, 1}, {{"青海", "西宁"}, 1}, {{"山西", "太原"}, 1},
        {{"新疆", "乌鲁木齐"}, 1}, {{"西藏", "拉萨"}, 1}, {{"云南", "昆明"}, 1}, {{"香港", "香港"}, 2},
        {{"澳门", "澳门"}, 1}, {{"台湾", "台北"}, 1}, {{"海外", "美国"}, 1}, {{"海外", "日本"}, 1},
        {{"海外", "韩国"}, 1}, {{"海外", "英国"}, 1}, {{"海外", "德国"}, 1}, {{"海外", "澳洲"}, 1},
    };
    return table;
}

// Gives prefix, space, optional brand, style, noun, optional space and colour, space, suffix. The
// two coin flips change how many draws a title uses, which shifts every later random value.
std::string makeTitle(Random& random, const std::string& noun)
{
    std::string title = random.pick(TitlePrefixes);
    title += ' ';
    if (random.below(2) == 0)
        title += random.pick(TitleBrands);
    title += random.pick(TitleStyles);
    title += noun;
    if (random.below(2) == 0) {
        title += ' ';
        title += random.pick(TitleColours);
    }
    title += ' ';
    title += random.pick(TitleSuffixes);
    return title;
}

} // namespace

// Same order as weightedPlaces, without the weights. It is built once, on the first call.
const std::vector<Place>& places()
{
    static const std::vector<Place> list = [] {
        std::vector<Place> out;
        for (const auto& entry : weightedPlaces())
            out.push_back(entry.place);
        return out;
    }();
    return list;
}

// The order of steps (categories, then sellers, then goods, then finish) fixes the sequence of
// random draws. Reordering the steps gives a different catalog for the same seed.
Catalog generateCatalog(std::uint64_t seed, std::size_t goodsCount)
{
    Catalog catalog;
    Random random(seed);

    Tree tree{catalog, {}, 0};
    std::vector<std::int32_t> tops;
    // Every top-level category is added before any child, so the top ids are contiguous and
    // tops[i] belongs to TopLevelNames[i].
    for (const char* name : TopLevelNames)
        tops.push_back(tree.add(0, name));
    for (std::size_t i = 0; i < tops.size(); ++i)
        addChildren(tree, tops[i], TopLevelNames[i]);

    // Sellers.
    const std::size_t sellerCount = std::clamp<std::size_t>(goodsCount / 30, 20, 4000);
    // sellerCount above is goodsCount / 30 held to [20, 4000]: 300 goods give 20 sellers, 30000
    // give 1000. The weight sum is the range for each seller's place draw.
    int placeWeight = 0;
    for (const auto& entry : weightedPlaces())
        placeWeight += entry.weight;
    // Nicks already issued, so each seller's nick is distinct.
    std::set<std::string> nicks;
    for (std::size_t i = 0; i < sellerCount; ++i) {
        Seller seller;
        std::string nick;
        // One seller in five gets a Latin word and a number from 100 to 9099; the rest combine two
        // Chinese words.
        if (random.below(5) == 0)
            nick = std::string(random.pick(NickLatin)) + std::to_string(random.below(9000) + 100);
        else
            nick = std::string(random.pick(NickFirst)) + random.pick(NickSecond);
        // One in three also gets a number from 2005 to 2010 appended.
        if (random.below(3) == 0)
            nick += std::to_string(2005 + random.below(6));
        std::string unique = nick;
        // A taken nick gets 2, 3, … appended until one is free: if "ab" and "ab2" exist, the new
        // one is "ab3".
        for (int n = 2; nicks.count(unique); ++n)
            unique = nick + std::to_string(n);
        nicks.insert(unique);
        seller.nick = unique;
        // Most sellers are hearts and diamonds; crowns are rarer.
        const double u = random.unit();
        // Credit runs from 1 to 20, and squaring skews it low: u = 0.5 gives 6, and credit reaches
        // 11 or more only when u ≥ √0.5, about 29% of sellers.
        seller.credit = 1 + static_cast<int>(std::floor(20.0 * u * u));
        // target is uniform in [0, weight sum). Subtracting weights until it goes negative picks
        // an entry with chance proportional to its weight: target 0–13 picks the first entry, and
        // target 15 gives 1, then −3, which picks the second. Since target is below the sum, a
        // place is always found.
        int target = static_cast<int>(random.below(static_cast<std::size_t>(placeWeight)));
        for (const auto& entry : weightedPlaces()) {
            target -= entry.weight;
            if (target < 0) {
                seller.state = entry.place.state;
                seller.city = entry.place.city;
                break;
            }
        }
        // About 70% of sellers get the guarantee flag.
        seller.guarantee = random.below(10) < 7;
        catalog.addSeller(std::move(seller));
    }

    // Goods: spread over the leaf categories by weight.
    std::vector<double> weights;
    double weightSum = 0;
    // Each leaf gets a weight in [1, 10), so a leaf gets at most about ten times as many goods as
    // another.
    for (std::size_t i = 0; i < tree.leaves.size(); ++i) {
        weights.push_back(1.0 + 9.0 * random.unit());
        weightSum += weights.back();
    }
    std::size_t made = 0;
    catalog.reserveGoods(goodsCount);
    // Values are in basis points; 500 appears twice, so it is drawn twice as often.
    static const int rates[] = {150, 200, 300, 500, 500, 800, 1000, 1500, 2000};
    for (std::size_t leaf = 0; leaf < tree.leaves.size(); ++leaf) {
        // Each leaf gets its floored share, for example 1000 goods × 5 / 500 = 10. The last leaf
        // takes whatever remains, so exactly goodsCount goods are made, and the min keeps made
        // from passing goodsCount.
        std::size_t count = static_cast<std::size_t>(static_cast<double>(goodsCount) * weights[leaf] / weightSum);
        if (leaf + 1 == tree.leaves.size())
            count = goodsCount - made;
        count = std::min(count, goodsCount - made);
        // Log-uniform between 10 and 3000 for each leaf: unit 0.5 gives √(10·3000), about 173.
        const double medianPrice = std::exp(std::log(10.0) + random.unit() * (std::log(3000.0) - std::log(10.0)));
        for (std::size_t k = 0; k < count; ++k, ++made) {
            Good good;
            // Adding made × 97 plus less than 97 keeps ids strictly increasing and unique: good 0
            // lands in [base, base+96] and good 1 in [base+97, base+193].
            good.numIid = 3000000000ULL + made * 97 + random.below(97);
            good.cid = tree.leaves[leaf].first;
            good.title = makeTitle(random, tree.leaves[leaf].second);
            // Each good's price varies from the leaf median by a factor of e^±0.8, roughly 0.45 to
            // 2.23 times.
            const double price = medianPrice * std::exp((random.unit() - 0.5) * 1.6);
            // The whole part of the price times 100, plus either 0 or 90, with a floor of 100:
            // price 12.7 gives 1200 or 1290.
            good.priceCents = std::max<std::int64_t>(100, static_cast<std::int64_t>(price) * 100 + (random.below(2) ? 0 : 90));
            const double s = random.unit();
            // s < 1 keeps the index below sellerCount. Squaring favours low indices: about 71% of
            // goods go to the first half of the sellers.
            good.seller = static_cast<std::uint32_t>(static_cast<double>(sellerCount) * s * s);
            const double v = random.unit();
            // v⁴ puts most volumes near zero: v = 0.5 gives 187, and the cap is just under 3000.
            good.volume = static_cast<int>(3000.0 * v * v * v * v);
            // A count between 10% and 60% of the volume.
            good.commissionNum = static_cast<int>(good.volume * (0.1 + 0.5 * random.unit()));
            good.commissionRateBp = random.pick(rates);
            good.stock = 1 + static_cast<int>(random.below(999));
            // A fixed base plus an offset below 3000000.
            good.listTime = 1278000000 + static_cast<std::int64_t>(random.below(3000000));
            catalog.addGood(std::move(good));
        }
    }
    // Called once, after every category, seller and good has been added.
    catalog.finish();
    return catalog;
}

} // namespace demo
