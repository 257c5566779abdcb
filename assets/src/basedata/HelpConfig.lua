local t={
		['1'] = {
		['id'] = 1,
		['pageId'] = 1,
		['title'] = "",
		['intro'] = "基础玩法",
		['icon'] = "ui/resource/help/help1.png",
		['star'] = 0,
		['gotoPage'] = 11,
		['gotoId'] = 0,
	};
		['2'] = {
		['id'] = 2,
		['pageId'] = 1,
		['title'] = "",
		['intro'] = "冒险玩法",
		['icon'] = "ui/resource/help/help2.png",
		['star'] = 0,
		['gotoPage'] = 12,
		['gotoId'] = 0,
	};
		['3'] = {
		['id'] = 3,
		['pageId'] = 1,
		['title'] = "",
		['intro'] = "社交玩法",
		['icon'] = "ui/resource/help/help3.png",
		['star'] = 0,
		['gotoPage'] = 13,
		['gotoId'] = 0,
	};
		['4'] = {
		['id'] = 4,
		['pageId'] = 11,
		['title'] = "基础玩法",
		['intro'] = "怪兽升级：使用经验药水提升怪兽等级",
		['icon'] = "ui/resource/icon_item/item1001.png",
		['star'] = 2,
		['gotoPage'] = 0,
		['gotoId'] = 20070,
	};
		['5'] = {
		['id'] = 5,
		['pageId'] = 11,
		['title'] = "基础玩法",
		['intro'] = "装备强化：消耗金币提升装备属性",
		['icon'] = "ui/resource/equipitem/equip4011.png",
		['star'] = 4,
		['gotoPage'] = 0,
		['gotoId'] = 20030,
	};
		['6'] = {
		['id'] = 6,
		['pageId'] = 11,
		['title'] = "基础玩法",
		['intro'] = "更多说明",
		['icon'] = "ui/resource/help/help1.png",
		['star'] = 0,
		['gotoPage'] = 111,
		['gotoId'] = 0,
	};
		['7'] = {
		['id'] = 7,
		['pageId'] = 111,
		['title'] = "进阶说明",
		['intro'] = "怪兽料理：为怪兽制作料理提升属性",
		['icon'] = "ui/resource/food/fruit1001.png",
		['star'] = 1,
		['gotoPage'] = 0,
		['gotoId'] = 20120,
	};
		['8'] = {
		['id'] = 8,
		['pageId'] = 111,
		['title'] = "进阶说明",
		['intro'] = "玩法说明：查看所有玩法",
		['icon'] = "ui/resource/help/help1.png",
		['star'] = 0,
		['gotoPage'] = 0,
		['gotoId'] = 20020,
	};
		['9'] = {
		['id'] = 9,
		['pageId'] = 12,
		['title'] = "冒险玩法",
		['intro'] = "竞技场：与其他训练师一较高下",
		['icon'] = "ui/resource/help/help2.png",
		['star'] = 0,
		['gotoPage'] = 0,
		['gotoId'] = 20040,
	};
		['10'] = {
		['id'] = 10,
		['pageId'] = 12,
		['title'] = "冒险玩法",
		['intro'] = "无尽塔：挑战更高的层数",
		['icon'] = "ui/resource/help/help2.png",
		['star'] = 0,
		['gotoPage'] = 0,
		['gotoId'] = 20050,
	};
		['11'] = {
		['id'] = 11,
		['pageId'] = 12,
		['title'] = "冒险玩法",
		['intro'] = "斩杀：快速点击击败怪兽",
		['icon'] = "ui/resource/help/help2.png",
		['star'] = 0,
		['gotoPage'] = 0,
		['gotoId'] = 20080,
	};
		['12'] = {
		['id'] = 12,
		['pageId'] = 13,
		['title'] = "社交玩法",
		['intro'] = "公会：加入公会获得丰厚奖励",
		['icon'] = "ui/resource/help/help3.png",
		['star'] = 0,
		['gotoPage'] = 0,
		['gotoId'] = 20090,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "HelpConfig") .. tostring(key)) end})
return t