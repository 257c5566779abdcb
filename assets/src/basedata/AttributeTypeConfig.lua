local t={
		['101'] = {
		['id'] = 101,
		['name'] = "伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['102'] = {
		['id'] = 102,
		['name'] = "治疗",
		['intro'] = "",
		['showIntro'] = "",
	};
		['103'] = {
		['id'] = 103,
		['name'] = "伤害减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['104'] = {
		['id'] = 104,
		['name'] = "攻击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['105'] = {
		['id'] = 105,
		['name'] = "生命",
		['intro'] = "",
		['showIntro'] = "",
	};
		['106'] = {
		['id'] = 106,
		['name'] = "防御",
		['intro'] = "",
		['showIntro'] = "",
	};
		['107'] = {
		['id'] = 107,
		['name'] = "暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['108'] = {
		['id'] = 108,
		['name'] = "暴击伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['109'] = {
		['id'] = 109,
		['name'] = "坚韧",
		['intro'] = "",
		['showIntro'] = "",
	};
		['110'] = {
		['id'] = 110,
		['name'] = "命中",
		['intro'] = "",
		['showIntro'] = "",
	};
		['111'] = {
		['id'] = 111,
		['name'] = "闪避",
		['intro'] = "",
		['showIntro'] = "",
	};
		['112'] = {
		['id'] = 112,
		['name'] = "格挡",
		['intro'] = "",
		['showIntro'] = "",
	};
		['113'] = {
		['id'] = 113,
		['name'] = "破甲",
		['intro'] = "",
		['showIntro'] = "",
	};
		['114'] = {
		['id'] = 114,
		['name'] = "怒气",
		['intro'] = "怒气#1",
		['showIntro'] = "",
	};
		['115'] = {
		['id'] = 115,
		['name'] = "破击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['116'] = {
		['id'] = 116,
		['name'] = "暴击减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['117'] = {
		['id'] = 117,
		['name'] = "怒气伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['118'] = {
		['id'] = 118,
		['name'] = "怒气减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['119'] = {
		['id'] = 119,
		['name'] = "破击伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['120'] = {
		['id'] = 120,
		['name'] = "格挡减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['201'] = {
		['id'] = 201,
		['name'] = "伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['202'] = {
		['id'] = 202,
		['name'] = "治疗",
		['intro'] = "",
		['showIntro'] = "",
	};
		['203'] = {
		['id'] = 203,
		['name'] = "伤害减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['204'] = {
		['id'] = 204,
		['name'] = "攻击",
		['intro'] = "攻击#1",
		['showIntro'] = "",
	};
		['205'] = {
		['id'] = 205,
		['name'] = "生命",
		['intro'] = "生命#1",
		['showIntro'] = "",
	};
		['206'] = {
		['id'] = 206,
		['name'] = "防御",
		['intro'] = "",
		['showIntro'] = "",
	};
		['207'] = {
		['id'] = 207,
		['name'] = "暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['208'] = {
		['id'] = 208,
		['name'] = "暴击伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['209'] = {
		['id'] = 209,
		['name'] = "坚韧",
		['intro'] = "",
		['showIntro'] = "",
	};
		['210'] = {
		['id'] = 210,
		['name'] = "命中",
		['intro'] = "",
		['showIntro'] = "",
	};
		['211'] = {
		['id'] = 211,
		['name'] = "闪避",
		['intro'] = "",
		['showIntro'] = "",
	};
		['212'] = {
		['id'] = 212,
		['name'] = "格挡",
		['intro'] = "",
		['showIntro'] = "",
	};
		['213'] = {
		['id'] = 213,
		['name'] = "破甲",
		['intro'] = "",
		['showIntro'] = "",
	};
		['215'] = {
		['id'] = 215,
		['name'] = "破击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['216'] = {
		['id'] = 216,
		['name'] = "暴击减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['217'] = {
		['id'] = 217,
		['name'] = "怒气伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['218'] = {
		['id'] = 218,
		['name'] = "怒气减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['219'] = {
		['id'] = 219,
		['name'] = "破击伤害",
		['intro'] = "",
		['showIntro'] = "",
	};
		['220'] = {
		['id'] = 220,
		['name'] = "格挡减免",
		['intro'] = "",
		['showIntro'] = "",
	};
		['301'] = {
		['id'] = 301,
		['name'] = "中毒",
		['intro'] = "中毒#1",
		['showIntro'] = "",
	};
		['302'] = {
		['id'] = 302,
		['name'] = "灼烧",
		['intro'] = "灼烧#1",
		['showIntro'] = "",
	};
		['401'] = {
		['id'] = 401,
		['name'] = "中毒",
		['intro'] = "",
		['showIntro'] = "",
	};
		['402'] = {
		['id'] = 402,
		['name'] = "灼烧",
		['intro'] = "",
		['showIntro'] = "",
	};
		['501'] = {
		['id'] = 501,
		['name'] = "眩晕",
		['intro'] = "",
		['showIntro'] = "",
	};
		['601'] = {
		['id'] = 601,
		['name'] = "解除眩晕",
		['intro'] = "",
		['showIntro'] = "",
	};
		['701'] = {
		['id'] = 701,
		['name'] = "血越少攻击越高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['702'] = {
		['id'] = 702,
		['name'] = "血越少防御越高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1001'] = {
		['id'] = 1001,
		['name'] = "额外点金次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1002'] = {
		['id'] = 1002,
		['name'] = "打工加速次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1003'] = {
		['id'] = 1003,
		['name'] = "神秘商店刷新次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1004'] = {
		['id'] = 1004,
		['name'] = "开启降星",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1005'] = {
		['id'] = 1005,
		['name'] = "强化双倍暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1006'] = {
		['id'] = 1006,
		['name'] = "强化三倍暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1007'] = {
		['id'] = 1007,
		['name'] = "强化四倍暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1008'] = {
		['id'] = 1008,
		['name'] = "强化五倍暴击",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1009'] = {
		['id'] = 1009,
		['name'] = "终极对决自动匹配",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1010'] = {
		['id'] = 1010,
		['name'] = "开启扫荡",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1011'] = {
		['id'] = 1011,
		['name'] = "公会副本购买次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1012'] = {
		['id'] = 1012,
		['name'] = "购买体力",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1013'] = {
		['id'] = 1013,
		['name'] = "购买斩杀次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1014'] = {
		['id'] = 1014,
		['name'] = "无尽塔额外重置",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1015'] = {
		['id'] = 1015,
		['name'] = "体力上限提高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1016'] = {
		['id'] = 1016,
		['name'] = "斩杀上限提高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1017'] = {
		['id'] = 1017,
		['name'] = "寻宝购买次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1018'] = {
		['id'] = 1018,
		['name'] = "竞技场购买次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1019'] = {
		['id'] = 1019,
		['name'] = "跨服购买次数",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1020'] = {
		['id'] = 1020,
		['name'] = "竞技场次数上限提高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1021'] = {
		['id'] = 1021,
		['name'] = "自动参加世界BOSS",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1022'] = {
		['id'] = 1022,
		['name'] = "跨服次数上限提高",
		['intro'] = "",
		['showIntro'] = "",
	};
		['1023'] = {
		['id'] = 1023,
		['name'] = "关卡战斗加速",
		['intro'] = "",
		['showIntro'] = "",
	};
		['2001'] = {
		['id'] = 2001,
		['name'] = "固定物品",
		['intro'] = "",
		['showIntro'] = "",
	};
		['2002'] = {
		['id'] = 2002,
		['name'] = "随机物品",
		['intro'] = "",
		['showIntro'] = "",
	};
		['2003'] = {
		['id'] = 2003,
		['name'] = "伙伴经验",
		['intro'] = "",
		['showIntro'] = "",
	};
		['2004'] = {
		['id'] = 2004,
		['name'] = "红包",
		['intro'] = "",
		['showIntro'] = "",
	};
		['2005'] = {
		['id'] = 2005,
		['name'] = "碎片合成",
		['intro'] = "",
		['showIntro'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AttributeTypeConfig") .. tostring(key)) end})
return t