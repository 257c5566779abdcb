local t={
		['10'] = {
		['id'] = 10,
		['value'] = 20000,
		['content'] = "",
		['intro'] = "幸运抽奖金币兑换",
		['classify'] = "幸运抽奖",
	};
		['12'] = {
		['id'] = 12,
		['value'] = 100,
		['content'] = "",
		['intro'] = "幸运抽奖钻石兑换",
		['classify'] = "幸运抽奖",
	};
		['13'] = {
		['id'] = 13,
		['value'] = 10,
		['content'] = "",
		['intro'] = "中级抽奖循环次数",
		['classify'] = "幸运抽奖",
	};
		['14'] = {
		['id'] = 14,
		['value'] = 280,
		['content'] = "",
		['intro'] = "幸运抽奖十连钻石",
		['classify'] = "幸运抽奖",
	};
		['15'] = {
		['id'] = 15,
		['value'] = 1012,
		['content'] = "",
		['intro'] = "抽奖券道具id",
		['classify'] = "幸运抽奖",
	};
		['23'] = {
		['id'] = 23,
		['value'] = 0,
		['content'] = "4001;4002;4003;4004;4005",
		['intro'] = "斩杀怪兽台词",
		['classify'] = "斩杀",
	};
		['24'] = {
		['id'] = 24,
		['value'] = 5,
		['content'] = "",
		['intro'] = "每次购买斩杀次数",
		['classify'] = "斩杀",
	};
		['25'] = {
		['id'] = 25,
		['value'] = 0,
		['content'] = "20;40;60;80;100",
		['intro'] = "购买斩杀次数价格",
		['classify'] = "斩杀",
	};
		['31'] = {
		['id'] = 31,
		['value'] = 1013,
		['content'] = "",
		['intro'] = "黑市币道具id",
		['classify'] = "商店",
	};
		['32'] = {
		['id'] = 32,
		['value'] = 120,
		['content'] = "",
		['intro'] = "神秘商店刷新间隔（分钟）",
		['classify'] = "商店",
	};
		['35'] = {
		['id'] = 35,
		['value'] = 1014,
		['content'] = "",
		['intro'] = "喇叭道具id",
		['classify'] = "聊天",
	};
		['36'] = {
		['id'] = 36,
		['value'] = 20,
		['content'] = "",
		['intro'] = "精英关卡开放等级",
		['classify'] = "功能开放",
	};
		['37'] = {
		['id'] = 37,
		['value'] = 40,
		['content'] = "",
		['intro'] = "噩梦关卡开放等级",
		['classify'] = "功能开放",
	};
		['40'] = {
		['id'] = 40,
		['value'] = 40,
		['content'] = "",
		['intro'] = "好友上限",
		['classify'] = "好友",
	};
		['42'] = {
		['id'] = 42,
		['value'] = 0,
		['content'] = "50;50;100;100;200;200",
		['intro'] = "购买体力价格",
		['classify'] = "购买体力",
	};
		['43'] = {
		['id'] = 43,
		['value'] = 120,
		['content'] = "",
		['intro'] = "每次购买体力",
		['classify'] = "购买体力",
	};
		['44'] = {
		['id'] = 44,
		['value'] = 10,
		['content'] = "",
		['intro'] = "每日可领红包数",
		['classify'] = "红包",
	};
		['46'] = {
		['id'] = 46,
		['value'] = 0,
		['content'] = "客服QQ：800012345",
		['intro'] = "联系QQ",
		['classify'] = "设置",
	};
		['47'] = {
		['id'] = 47,
		['value'] = 0,
		['content'] = "客服邮箱：service@example.com",
		['intro'] = "联系邮箱",
		['classify'] = "设置",
	};
		['48'] = {
		['id'] = 48,
		['value'] = 0,
		['content'] = "客服电话：400-000-0000",
		['intro'] = "联系电话",
		['classify'] = "设置",
	};
		['50'] = {
		['id'] = 50,
		['value'] = 50,
		['content'] = "",
		['intro'] = "升级增加斩杀次数",
		['classify'] = "斩杀",
	};
		['52'] = {
		['id'] = 52,
		['value'] = 0,
		['content'] = "3&4011&1",
		['intro'] = "首次神秘商店必出装备",
		['classify'] = "商店",
	};
		['56'] = {
		['id'] = 56,
		['value'] = 0,
		['content'] = "0.5",
		['intro'] = "芯片强化每点经验金币",
		['classify'] = "芯片",
	};
		['57'] = {
		['id'] = 57,
		['value'] = 0,
		['content'] = "欢迎来到怪兽世界！每日完成任务可获得丰厚奖励，快来加入公会一起冒险吧！",
		['intro'] = "滚动公告",
		['classify'] = "公告",
	};
		['58'] = {
		['id'] = 58,
		['value'] = 0,
		['content'] = "0.8;0.85;0.9;1;1.05;1.1;1.2",
		['intro'] = "战斗单位缩放",
		['classify'] = "战斗",
	};
		['901'] = {
		['id'] = 901,
		['value'] = 18,
		['content'] = "",
		['intro'] = "斩杀开放等级",
		['classify'] = "功能开放",
	};
		['904'] = {
		['id'] = 904,
		['value'] = 45,
		['content'] = "",
		['intro'] = "科技核心开放等级",
		['classify'] = "功能开放",
	};
		['905'] = {
		['id'] = 905,
		['value'] = 10,
		['content'] = "",
		['intro'] = "第4个上阵位开放等级",
		['classify'] = "功能开放",
	};
		['906'] = {
		['id'] = 906,
		['value'] = 20,
		['content'] = "",
		['intro'] = "第5个上阵位开放等级",
		['classify'] = "功能开放",
	};
		['907'] = {
		['id'] = 907,
		['value'] = 30,
		['content'] = "",
		['intro'] = "第6个上阵位开放等级",
		['classify'] = "功能开放",
	};
		['908'] = {
		['id'] = 908,
		['value'] = 12,
		['content'] = "",
		['intro'] = "伙伴位1开放等级",
		['classify'] = "功能开放",
	};
		['909'] = {
		['id'] = 909,
		['value'] = 16,
		['content'] = "",
		['intro'] = "伙伴位2开放等级",
		['classify'] = "功能开放",
	};
		['910'] = {
		['id'] = 910,
		['value'] = 22,
		['content'] = "",
		['intro'] = "伙伴位3开放等级",
		['classify'] = "功能开放",
	};
		['911'] = {
		['id'] = 911,
		['value'] = 28,
		['content'] = "",
		['intro'] = "伙伴位4开放等级",
		['classify'] = "功能开放",
	};
		['912'] = {
		['id'] = 912,
		['value'] = 35,
		['content'] = "",
		['intro'] = "伙伴位5开放等级",
		['classify'] = "功能开放",
	};
		['913'] = {
		['id'] = 913,
		['value'] = 42,
		['content'] = "",
		['intro'] = "伙伴位6开放等级",
		['classify'] = "功能开放",
	};
		['916'] = {
		['id'] = 916,
		['value'] = 30,
		['content'] = "",
		['intro'] = "一键斩杀开放等级",
		['classify'] = "功能开放",
	};
		['918'] = {
		['id'] = 918,
		['value'] = 15,
		['content'] = "",
		['intro'] = "喇叭开放等级",
		['classify'] = "功能开放",
	};
		['919'] = {
		['id'] = 919,
		['value'] = 12,
		['content'] = "",
		['intro'] = "竞技场开放等级",
		['classify'] = "功能开放",
	};
		['920'] = {
		['id'] = 920,
		['value'] = 28,
		['content'] = "",
		['intro'] = "训练师大赛开放等级",
		['classify'] = "功能开放",
	};
		['921'] = {
		['id'] = 921,
		['value'] = 24,
		['content'] = "",
		['intro'] = "终极对决开放等级",
		['classify'] = "功能开放",
	};
		['922'] = {
		['id'] = 922,
		['value'] = 20,
		['content'] = "",
		['intro'] = "打工开放等级",
		['classify'] = "功能开放",
	};
		['923'] = {
		['id'] = 923,
		['value'] = 16,
		['content'] = "",
		['intro'] = "无尽塔开放等级",
		['classify'] = "功能开放",
	};
		['924'] = {
		['id'] = 924,
		['value'] = 14,
		['content'] = "",
		['intro'] = "寻宝开放等级",
		['classify'] = "功能开放",
	};
		['925'] = {
		['id'] = 925,
		['value'] = 35,
		['content'] = "",
		['intro'] = "跨服开放等级",
		['classify'] = "功能开放",
	};
		['926'] = {
		['id'] = 926,
		['value'] = 25,
		['content'] = "",
		['intro'] = "发红包开放等级",
		['classify'] = "功能开放",
	};
		['927'] = {
		['id'] = 927,
		['value'] = 30,
		['content'] = "",
		['intro'] = "公会副本开放等级",
		['classify'] = "功能开放",
	};
		['928'] = {
		['id'] = 928,
		['value'] = 32,
		['content'] = "",
		['intro'] = "世界BOSS自动战斗开放等级",
		['classify'] = "功能开放",
	};
		['929'] = {
		['id'] = 929,
		['value'] = 26,
		['content'] = "",
		['intro'] = "世界BOSS开放等级",
		['classify'] = "功能开放",
	};
		['930'] = {
		['id'] = 930,
		['value'] = 38,
		['content'] = "",
		['intro'] = "灵枢开放等级",
		['classify'] = "功能开放",
	};
		['1001'] = {
		['id'] = 1001,
		['value'] = 2000,
		['content'] = "",
		['intro'] = "4星怪兽进化金币",
		['classify'] = "进化",
	};
		['1002'] = {
		['id'] = 1002,
		['value'] = 5000,
		['content'] = "",
		['intro'] = "5星怪兽进化金币",
		['classify'] = "进化",
	};
		['1003'] = {
		['id'] = 1003,
		['value'] = 10000,
		['content'] = "",
		['intro'] = "6星怪兽进化金币",
		['classify'] = "进化",
	};
		['1004'] = {
		['id'] = 1004,
		['value'] = 20000,
		['content'] = "",
		['intro'] = "7星怪兽进化金币",
		['classify'] = "进化",
	};
		['1008'] = {
		['id'] = 1008,
		['value'] = 500,
		['content'] = "",
		['intro'] = "1星装备精炼金币",
		['classify'] = "精炼",
	};
		['1009'] = {
		['id'] = 1009,
		['value'] = 2000,
		['content'] = "",
		['intro'] = "2星装备精炼金币",
		['classify'] = "精炼",
	};
		['1010'] = {
		['id'] = 1010,
		['value'] = 4500,
		['content'] = "",
		['intro'] = "3星装备精炼金币",
		['classify'] = "精炼",
	};
		['1011'] = {
		['id'] = 1011,
		['value'] = 8000,
		['content'] = "",
		['intro'] = "4星装备精炼金币",
		['classify'] = "精炼",
	};
		['1012'] = {
		['id'] = 1012,
		['value'] = 12500,
		['content'] = "",
		['intro'] = "5星装备精炼金币",
		['classify'] = "精炼",
	};
		['1013'] = {
		['id'] = 1013,
		['value'] = 18000,
		['content'] = "",
		['intro'] = "6星装备精炼金币",
		['classify'] = "精炼",
	};
		['1014'] = {
		['id'] = 1014,
		['value'] = 24500,
		['content'] = "",
		['intro'] = "7星装备精炼金币",
		['classify'] = "精炼",
	};
		['1101'] = {
		['id'] = 1101,
		['value'] = 500,
		['content'] = "",
		['intro'] = "创建公会价格",
		['classify'] = "公会",
	};
		['1102'] = {
		['id'] = 1102,
		['value'] = 2,
		['content'] = "",
		['intro'] = "公会副本所需公会等级",
		['classify'] = "公会",
	};
		['1103'] = {
		['id'] = 1103,
		['value'] = 0,
		['content'] = "500;400;300;200;150;100;80;60;40;20",
		['intro'] = "公会副本排名奖励",
		['classify'] = "公会",
	};
		['1111'] = {
		['id'] = 1111,
		['value'] = 0,
		['content'] = "1&2&5000;2&1002&1",
		['intro'] = "研究宝箱1",
		['classify'] = "公会",
	};
		['1112'] = {
		['id'] = 1112,
		['value'] = 0,
		['content'] = "1&2&10000;2&1002&2",
		['intro'] = "研究宝箱2",
		['classify'] = "公会",
	};
		['1113'] = {
		['id'] = 1113,
		['value'] = 0,
		['content'] = "1&2&15000;2&1002&3",
		['intro'] = "研究宝箱3",
		['classify'] = "公会",
	};
		['1114'] = {
		['id'] = 1114,
		['value'] = 0,
		['content'] = "1&2&20000;2&1002&4",
		['intro'] = "研究宝箱4",
		['classify'] = "公会",
	};
		['1302'] = {
		['id'] = 1302,
		['value'] = 0,
		['content'] = "0;50;100;200;300",
		['intro'] = "无尽塔重置价格",
		['classify'] = "无尽塔",
	};
		['1307'] = {
		['id'] = 1307,
		['value'] = 10,
		['content'] = "",
		['intro'] = "扫荡每层勇气",
		['classify'] = "无尽塔",
	};
		['1310'] = {
		['id'] = 1310,
		['value'] = 3,
		['content'] = "",
		['intro'] = "扫荡每层星数",
		['classify'] = "无尽塔",
	};
		['1403'] = {
		['id'] = 1403,
		['value'] = 5,
		['content'] = "",
		['intro'] = "每次购买竞技场次数",
		['classify'] = "竞技场",
	};
		['1404'] = {
		['id'] = 1404,
		['value'] = 0,
		['content'] = "4006;4007;4008;4009;4010;4011",
		['intro'] = "竞技场对手台词",
		['classify'] = "竞技场",
	};
		['1606'] = {
		['id'] = 1606,
		['value'] = 12000,
		['content'] = "",
		['intro'] = "膜拜冠军奖励",
		['classify'] = "跨服",
	};
		['1607'] = {
		['id'] = 1607,
		['value'] = 30,
		['content'] = "",
		['intro'] = "跨服挑战次数恢复（分钟）",
		['classify'] = "跨服",
	};
		['1807'] = {
		['id'] = 1807,
		['value'] = 8,
		['content'] = "",
		['intro'] = "打工时长（小时）",
		['classify'] = "打工",
	};
		['1808'] = {
		['id'] = 1808,
		['value'] = 2,
		['content'] = "",
		['intro'] = "打工收益间隔（小时）",
		['classify'] = "打工",
	};
		['1809'] = {
		['id'] = 1809,
		['value'] = 20,
		['content'] = "",
		['intro'] = "救援胜利收益加成",
		['classify'] = "打工",
	};
		['1810'] = {
		['id'] = 1810,
		['value'] = 5,
		['content'] = "",
		['intro'] = "救援失败收益加成",
		['classify'] = "打工",
	};
		['1902'] = {
		['id'] = 1902,
		['value'] = 5004,
		['content'] = "",
		['intro'] = "银河能源召唤芯片",
		['classify'] = "芯片",
	};
		['2001'] = {
		['id'] = 2001,
		['value'] = 0,
		['content'] = "1&2&20000",
		['intro'] = "普通鼓舞消耗",
		['classify'] = "世界BOSS",
	};
		['2002'] = {
		['id'] = 2002,
		['value'] = 0,
		['content'] = "1&3&10",
		['intro'] = "普通鼓舞获得",
		['classify'] = "世界BOSS",
	};
		['2003'] = {
		['id'] = 2003,
		['value'] = 5,
		['content'] = "",
		['intro'] = "普通鼓舞攻击加成",
		['classify'] = "世界BOSS",
	};
		['2004'] = {
		['id'] = 2004,
		['value'] = 0,
		['content'] = "1&1&20",
		['intro'] = "特殊鼓舞消耗",
		['classify'] = "世界BOSS",
	};
		['2005'] = {
		['id'] = 2005,
		['value'] = 0,
		['content'] = "1&3&30;1&2&5000",
		['intro'] = "特殊鼓舞获得",
		['classify'] = "世界BOSS",
	};
		['2006'] = {
		['id'] = 2006,
		['value'] = 15,
		['content'] = "",
		['intro'] = "特殊鼓舞攻击加成",
		['classify'] = "世界BOSS",
	};
		['2103'] = {
		['id'] = 2103,
		['value'] = 0,
		['content'] = "25;50;75;100",
		['intro'] = "活跃宝箱所需活跃度",
		['classify'] = "任务",
	};
		['2104'] = {
		['id'] = 2104,
		['value'] = 0,
		['content'] = "1&2&10000;2&1002&2;2&1008&1;2&1009&1",
		['intro'] = "活跃宝箱奖励",
		['classify'] = "任务",
	};
		['801'] = {
		['id'] = 801,
		['value'] = 0,
		['content'] = "bg_fight_union",
		['intro'] = "公会副本战斗背景",
		['classify'] = "战斗背景",
	};
		['8'] = {
		['id'] = 8,
		['value'] = 8,
		['content'] = "",
		['intro'] = "料理最高阶",
		['classify'] = "料理",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "GameConfig") .. tostring(key)) end})
return t