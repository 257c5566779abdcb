local t={
		['100101'] = {
		['id'] = 100101,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-1掉落",
		['gotoLogic'] = "1001011;1001012",
	};
		['100102'] = {
		['id'] = 100102,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-2掉落",
		['gotoLogic'] = "1001021;1001022",
	};
		['100103'] = {
		['id'] = 100103,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-3掉落",
		['gotoLogic'] = "1001031;1001032",
	};
		['100104'] = {
		['id'] = 100104,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-4掉落",
		['gotoLogic'] = "1001041;1001042",
	};
		['100105'] = {
		['id'] = 100105,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-5掉落",
		['gotoLogic'] = "1001051;1001052",
	};
		['100106'] = {
		['id'] = 100106,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-6掉落",
		['gotoLogic'] = "1001061;1001062",
	};
		['100107'] = {
		['id'] = 100107,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-7掉落",
		['gotoLogic'] = "1001071;1001072",
	};
		['100108'] = {
		['id'] = 100108,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-8掉落",
		['gotoLogic'] = "1001081;1001082",
	};
		['100109'] = {
		['id'] = 100109,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-9掉落",
		['gotoLogic'] = "1001091;1001092",
	};
		['100110'] = {
		['id'] = 100110,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "1-10掉落",
		['gotoLogic'] = "1001101;1001102",
	};
		['100201'] = {
		['id'] = 100201,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-1掉落",
		['gotoLogic'] = "1002011;1002012",
	};
		['100202'] = {
		['id'] = 100202,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-2掉落",
		['gotoLogic'] = "1002021;1002022",
	};
		['100203'] = {
		['id'] = 100203,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-3掉落",
		['gotoLogic'] = "1002031;1002032",
	};
		['100204'] = {
		['id'] = 100204,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-4掉落",
		['gotoLogic'] = "1002041;1002042",
	};
		['100205'] = {
		['id'] = 100205,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-5掉落",
		['gotoLogic'] = "1002051;1002052",
	};
		['100206'] = {
		['id'] = 100206,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-6掉落",
		['gotoLogic'] = "1002061;1002062",
	};
		['100207'] = {
		['id'] = 100207,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-7掉落",
		['gotoLogic'] = "1002071;1002072",
	};
		['100208'] = {
		['id'] = 100208,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-8掉落",
		['gotoLogic'] = "1002081;1002082",
	};
		['100209'] = {
		['id'] = 100209,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-9掉落",
		['gotoLogic'] = "1002091;1002092",
	};
		['100210'] = {
		['id'] = 100210,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "2-10掉落",
		['gotoLogic'] = "1002101;1002102",
	};
		['100301'] = {
		['id'] = 100301,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-1掉落",
		['gotoLogic'] = "1003011;1003012",
	};
		['100302'] = {
		['id'] = 100302,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-2掉落",
		['gotoLogic'] = "1003021;1003022",
	};
		['100303'] = {
		['id'] = 100303,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-3掉落",
		['gotoLogic'] = "1003031;1003032",
	};
		['100304'] = {
		['id'] = 100304,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-4掉落",
		['gotoLogic'] = "1003041;1003042",
	};
		['100305'] = {
		['id'] = 100305,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-5掉落",
		['gotoLogic'] = "1003051;1003052",
	};
		['100306'] = {
		['id'] = 100306,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-6掉落",
		['gotoLogic'] = "1003061;1003062",
	};
		['100307'] = {
		['id'] = 100307,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-7掉落",
		['gotoLogic'] = "1003071;1003072",
	};
		['100308'] = {
		['id'] = 100308,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-8掉落",
		['gotoLogic'] = "1003081;1003082",
	};
		['100309'] = {
		['id'] = 100309,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-9掉落",
		['gotoLogic'] = "1003091;1003092",
	};
		['100310'] = {
		['id'] = 100310,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "3-10掉落",
		['gotoLogic'] = "1003101;1003102",
	};
		['100401'] = {
		['id'] = 100401,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-1掉落",
		['gotoLogic'] = "1004011;1004012",
	};
		['100402'] = {
		['id'] = 100402,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-2掉落",
		['gotoLogic'] = "1004021;1004022",
	};
		['100403'] = {
		['id'] = 100403,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-3掉落",
		['gotoLogic'] = "1004031;1004032",
	};
		['100404'] = {
		['id'] = 100404,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-4掉落",
		['gotoLogic'] = "1004041;1004042",
	};
		['100405'] = {
		['id'] = 100405,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-5掉落",
		['gotoLogic'] = "1004051;1004052",
	};
		['100406'] = {
		['id'] = 100406,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-6掉落",
		['gotoLogic'] = "1004061;1004062",
	};
		['100407'] = {
		['id'] = 100407,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-7掉落",
		['gotoLogic'] = "1004071;1004072",
	};
		['100408'] = {
		['id'] = 100408,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-8掉落",
		['gotoLogic'] = "1004081;1004082",
	};
		['100409'] = {
		['id'] = 100409,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-9掉落",
		['gotoLogic'] = "1004091;1004092",
	};
		['100410'] = {
		['id'] = 100410,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "4-10掉落",
		['gotoLogic'] = "1004101;1004102",
	};
		['100501'] = {
		['id'] = 100501,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-1掉落",
		['gotoLogic'] = "1005011;1005012",
	};
		['100502'] = {
		['id'] = 100502,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-2掉落",
		['gotoLogic'] = "1005021;1005022",
	};
		['100503'] = {
		['id'] = 100503,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-3掉落",
		['gotoLogic'] = "1005031;1005032",
	};
		['100504'] = {
		['id'] = 100504,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-4掉落",
		['gotoLogic'] = "1005041;1005042",
	};
		['100505'] = {
		['id'] = 100505,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-5掉落",
		['gotoLogic'] = "1005051;1005052",
	};
		['100506'] = {
		['id'] = 100506,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-6掉落",
		['gotoLogic'] = "1005061;1005062",
	};
		['100507'] = {
		['id'] = 100507,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-7掉落",
		['gotoLogic'] = "1005071;1005072",
	};
		['100508'] = {
		['id'] = 100508,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-8掉落",
		['gotoLogic'] = "1005081;1005082",
	};
		['100509'] = {
		['id'] = 100509,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-9掉落",
		['gotoLogic'] = "1005091;1005092",
	};
		['100510'] = {
		['id'] = 100510,
		['heading'] = "战役",
		['subHeading'] = "普通模式",
		['mainBody'] = "5-10掉落",
		['gotoLogic'] = "1005101;1005102",
	};
		['200101'] = {
		['id'] = 200101,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "1-1掉落",
		['gotoLogic'] = "2001011;2001012",
	};
		['200102'] = {
		['id'] = 200102,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "1-2掉落",
		['gotoLogic'] = "2001021;2001022",
	};
		['200103'] = {
		['id'] = 200103,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "1-3掉落",
		['gotoLogic'] = "2001031;2001032",
	};
		['200104'] = {
		['id'] = 200104,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "1-4掉落",
		['gotoLogic'] = "2001041;2001042",
	};
		['200105'] = {
		['id'] = 200105,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "1-5掉落",
		['gotoLogic'] = "2001051;2001052",
	};
		['200201'] = {
		['id'] = 200201,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "2-1掉落",
		['gotoLogic'] = "2002011;2002012",
	};
		['200202'] = {
		['id'] = 200202,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "2-2掉落",
		['gotoLogic'] = "2002021;2002022",
	};
		['200203'] = {
		['id'] = 200203,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "2-3掉落",
		['gotoLogic'] = "2002031;2002032",
	};
		['200204'] = {
		['id'] = 200204,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "2-4掉落",
		['gotoLogic'] = "2002041;2002042",
	};
		['200205'] = {
		['id'] = 200205,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "2-5掉落",
		['gotoLogic'] = "2002051;2002052",
	};
		['200301'] = {
		['id'] = 200301,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "3-1掉落",
		['gotoLogic'] = "2003011;2003012",
	};
		['200302'] = {
		['id'] = 200302,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "3-2掉落",
		['gotoLogic'] = "2003021;2003022",
	};
		['200303'] = {
		['id'] = 200303,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "3-3掉落",
		['gotoLogic'] = "2003031;2003032",
	};
		['200304'] = {
		['id'] = 200304,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "3-4掉落",
		['gotoLogic'] = "2003041;2003042",
	};
		['200305'] = {
		['id'] = 200305,
		['heading'] = "战役",
		['subHeading'] = "精英模式",
		['mainBody'] = "3-5掉落",
		['gotoLogic'] = "2003051;2003052",
	};
		['300101'] = {
		['id'] = 300101,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "1-1掉落",
		['gotoLogic'] = "3001011;3001012",
	};
		['300102'] = {
		['id'] = 300102,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "1-2掉落",
		['gotoLogic'] = "3001021;3001022",
	};
		['300103'] = {
		['id'] = 300103,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "1-3掉落",
		['gotoLogic'] = "3001031;3001032",
	};
		['300104'] = {
		['id'] = 300104,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "1-4掉落",
		['gotoLogic'] = "3001041;3001042",
	};
		['300105'] = {
		['id'] = 300105,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "1-5掉落",
		['gotoLogic'] = "3001051;3001052",
	};
		['300201'] = {
		['id'] = 300201,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "2-1掉落",
		['gotoLogic'] = "3002011;3002012",
	};
		['300202'] = {
		['id'] = 300202,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "2-2掉落",
		['gotoLogic'] = "3002021;3002022",
	};
		['300203'] = {
		['id'] = 300203,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "2-3掉落",
		['gotoLogic'] = "3002031;3002032",
	};
		['300204'] = {
		['id'] = 300204,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "2-4掉落",
		['gotoLogic'] = "3002041;3002042",
	};
		['300205'] = {
		['id'] = 300205,
		['heading'] = "战役",
		['subHeading'] = "噩梦模式",
		['mainBody'] = "2-5掉落",
		['gotoLogic'] = "3002051;3002052",
	};
		['20010'] = {
		['id'] = 20010,
		['heading'] = "商店",
		['subHeading'] = "道具商店",
		['mainBody'] = "在商店中购买",
		['gotoLogic'] = "200101",
	};
		['20020'] = {
		['id'] = 20020,
		['heading'] = "帮助",
		['subHeading'] = "玩法说明",
		['mainBody'] = "查看玩法说明",
		['gotoLogic'] = "200201",
	};
		['20030'] = {
		['id'] = 20030,
		['heading'] = "装备",
		['subHeading'] = "装备强化",
		['mainBody'] = "强化身上的装备",
		['gotoLogic'] = "200301",
	};
		['20040'] = {
		['id'] = 20040,
		['heading'] = "冒险",
		['subHeading'] = "竞技场",
		['mainBody'] = "在竞技场中挑战",
		['gotoLogic'] = "200401",
	};
		['20050'] = {
		['id'] = 20050,
		['heading'] = "冒险",
		['subHeading'] = "无尽塔",
		['mainBody'] = "挑战无尽塔获得",
		['gotoLogic'] = "200501",
	};
		['20060'] = {
		['id'] = 20060,
		['heading'] = "冒险",
		['subHeading'] = "寻宝",
		['mainBody'] = "在寻宝副本中获得",
		['gotoLogic'] = "200601",
	};
		['20070'] = {
		['id'] = 20070,
		['heading'] = "阵容",
		['subHeading'] = "怪兽阵容",
		['mainBody'] = "调整怪兽阵容",
		['gotoLogic'] = "200701",
	};
		['20080'] = {
		['id'] = 20080,
		['heading'] = "冒险",
		['subHeading'] = "斩杀",
		['mainBody'] = "在斩杀中获得",
		['gotoLogic'] = "200801",
	};
		['20090'] = {
		['id'] = 20090,
		['heading'] = "公会",
		['subHeading'] = "公会商店",
		['mainBody'] = "在公会商店中兑换",
		['gotoLogic'] = "200901",
	};
		['20100'] = {
		['id'] = 20100,
		['heading'] = "抽奖",
		['subHeading'] = "幸运抽奖",
		['mainBody'] = "在幸运抽奖中获得",
		['gotoLogic'] = "201001",
	};
		['20110'] = {
		['id'] = 20110,
		['heading'] = "合成",
		['subHeading'] = "合成",
		['mainBody'] = "通过合成获得",
		['gotoLogic'] = "201101",
	};
		['20120'] = {
		['id'] = 20120,
		['heading'] = "料理",
		['subHeading'] = "怪兽料理",
		['mainBody'] = "为怪兽制作料理",
		['gotoLogic'] = "201201",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "GotoConfig") .. tostring(key)) end})
return t