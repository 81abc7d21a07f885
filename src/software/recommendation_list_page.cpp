// "推荐列表": the recommendation rewards of the software picked, one row per card type. The service
// answers one JSON object with a member per card type name; a reply that is no JSON object leaves
// the rows as they are. "编辑" hands the row's rule to the rule dialog.
#include "core/domain_types.h"
#include "core/json_object.h"
#include "software/recommendation_rules.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kWord = "推荐列表";
constexpr const char* kList = "超级列表框_推荐列表";
constexpr const char* kPicker = "组合框_推荐列表_程序名称";
// A rule that is off is drawn in this colour.
constexpr kit::Colour kRuleOffColour = kit::Rgb(254, 109, 109);

// The nine rows in card type order, each: software name, card type name, referrer reward, payer
// reward, reward mode code, state code (a missing member is an empty field).
std::optional<std::vector<std::vector<std::string>>> RulesAsRows(const std::string& reply) {
    core::JsonObject rules;
    if (!rules.Parse(reply) || rules.Kind() != core::JsonKind::Object) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    for (std::string_view type : core::kCardTypeNames) {
        const std::string t(type);
        rows.push_back({rules.GetText(t + ".名称"), t, rules.GetText(t + ".推荐人"),
                        rules.GetText(t + ".充值人"), rules.GetText(t + ".充值方式"),
                        rules.GetText(t + ".状态")});
    }
    return rows;
}

ui::ListPageSpec ListSpec() {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(kRecommendationPages.rules);
    spec.fields = {ui::Raw("number", ui::PickedSoftware())};
    spec.list = kList;
    spec.readRows = RulesAsRows;
    spec.rowFields = 6;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},
        {"程序名称", 270, ui::FieldText(1)},
        {"卡类", 110, ui::FieldText(2)},
        {"推荐人奖励(分钟)", 200, ui::FieldText(3)},
        {"充值人奖励(分钟)", 200, ui::FieldText(4)},
        {"充值方式", 110, ui::Coded(5, RewardModeNames())},
        {"状态", 100, ui::Coded(6, RuleStateNames()), ui::ColourWhen(ui::FieldIs(6, {"0"}), kRuleOffColour)},
        {"", 90, ui::Word("编辑")},
    };
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.actions = {ui::OpenDialogOn(
        8, kRecommendationRuleDialog,
        {ui::Member(kSoftwareNumber, ui::PickedSoftware()),
         ui::Member("卡类", ui::Custom([](const ui::SourceContext& c) { return std::to_string(c.row); })),
         ui::Member("推荐人", ui::ClickedCell(4)), ui::Member("充值人", ui::ClickedCell(5)),
         ui::Member("充值方式", ui::ClickedCell(6)), ui::Member("状态", ui::ClickedCell(7))})};
    return spec;
}

}  // namespace

void RegisterRecommendationList(kit::FormRegistry& forms, core::ClientState& state) {
    ui::ListPageSpec spec = ListSpec();
    kit::Form form(kRecommendationListWindow, "推荐列表", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_推荐列表_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(kPicker, 70, 150));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));
    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.paged = false;
    furniture.refresh = kit::Rect{230, ui::kBarTop, 66, ui::kBarHeight};
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
