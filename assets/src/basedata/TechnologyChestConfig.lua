local t={
		['101'] = {
		['id'] = 101,
		['chestName'] = "火焰龙",
		['technologyAttribute'] = "1011;1012",
		['award'] = "1&2&5000;2&1002&1;1&3&100",
	};
		['102'] = {
		['id'] = 102,
		['chestName'] = "毒牙蛇",
		['technologyAttribute'] = "1021;1022;1023",
		['award'] = "1&2&5000;2&1002&2;1&3&100",
	};
		['103'] = {
		['id'] = 103,
		['chestName'] = "暗影狼",
		['technologyAttribute'] = "1031;1032;1033;1034",
		['award'] = "1&2&5000;2&1002&3;1&3&100",
	};
		['104'] = {
		['id'] = 104,
		['chestName'] = "圣光鹿",
		['technologyAttribute'] = "1041",
		['award'] = "1&2&5000;2&1002&4;1&3&100",
	};
		['105'] = {
		['id'] = 105,
		['chestName'] = "深海鲸",
		['technologyAttribute'] = "1051;1052",
		['award'] = "1&2&5000;2&1002&5;1&3&100",
	};
		['106'] = {
		['id'] = 106,
		['chestName'] = "雷鸣鹰",
		['technologyAttribute'] = "1061;1062;1063",
		['award'] = "1&2&5000;2&1002&6;1&3&100",
	};
		['107'] = {
		['id'] = 107,
		['chestName'] = "炎魔",
		['technologyAttribute'] = "1071;1072;1073;1074",
		['award'] = "1&2&5000;2&1002&7;1&3&100",
	};
		['108'] = {
		['id'] = 108,
		['chestName'] = "冰霜巨人",
		['technologyAttribute'] = "1081",
		['award'] = "1&2&5000;2&1002&8;1&3&100",
	};
		['109'] = {
		['id'] = 109,
		['chestName'] = "剧毒女王",
		['technologyAttribute'] = "1091;1092",
		['award'] = "1&2&5000;2&1002&9;1&3&100",
	};
		['110'] = {
		['id'] = 110,
		['chestName'] = "治愈天使",
		['technologyAttribute'] = "1101;1102;1103",
		['award'] = "1&2&5000;2&1002&10;1&3&100",
	};
		['111'] = {
		['id'] = 111,
		['chestName'] = "混沌魔王",
		['technologyAttribute'] = "1111;1112;1113;1114",
		['award'] = "1&2&5000;2&1002&11;1&3&100",
	};
		['112'] = {
		['id'] = 112,
		['chestName'] = "光明神兽",
		['technologyAttribute'] = "1121",
		['award'] = "1&2&5000;2&1002&12;1&3&100",
	};
		['113'] = {
		['id'] = 113,
		['chestName'] = "小火龟",
		['technologyAttribute'] = "1131;1132",
		['award'] = "1&2&5000;2&1002&13;1&3&100",
	};
		['114'] = {
		['id'] = 114,
		['chestName'] = "水泡鱼",
		['technologyAttribute'] = "1141;1142;1143",
		['award'] = "1&2&5000;2&1002&14;1&3&100",
	};
		['115'] = {
		['id'] = 115,
		['chestName'] = "雷霆鼠",
		['technologyAttribute'] = "1151;1152;1153;1154",
		['award'] = "1&2&5000;2&1002&15;1&3&100",
	};
		['201'] = {
		['id'] = 201,
		['chestName'] = "圣光鹿",
		['technologyAttribute'] = "2011;2012",
		['award'] = "1&2&10000;2&1002&1;1&3&100",
	};
		['202'] = {
		['id'] = 202,
		['chestName'] = "深海鲸",
		['technologyAttribute'] = "2021;2022;2023",
		['award'] = "1&2&10000;2&1002&2;1&3&100",
	};
		['203'] = {
		['id'] = 203,
		['chestName'] = "雷鸣鹰",
		['technologyAttribute'] = "2031;2032;2033;2034",
		['award'] = "1&2&10000;2&1002&3;1&3&100",
	};
		['204'] = {
		['id'] = 204,
		['chestName'] = "炎魔",
		['technologyAttribute'] = "2041",
		['award'] = "1&2&10000;2&1002&4;1&3&100",
	};
		['205'] = {
		['id'] = 205,
		['chestName'] = "冰霜巨人",
		['technologyAttribute'] = "2051;2052",
		['award'] = "1&2&10000;2&1002&5;1&3&100",
	};
		['206'] = {
		['id'] = 206,
		['chestName'] = "剧毒女王",
		['technologyAttribute'] = "2061;2062;2063",
		['award'] = "1&2&10000;2&1002&6;1&3&100",
	};
		['207'] = {
		['id'] = 207,
		['chestName'] = "治愈天使",
		['technologyAttribute'] = "2071;2072;2073;2074",
		['award'] = "1&2&10000;2&1002&7;1&3&100",
	};
		['208'] = {
		['id'] = 208,
		['chestName'] = "混沌魔王",
		['technologyAttribute'] = "2081",
		['award'] = "1&2&10000;2&1002&8;1&3&100",
	};
		['209'] = {
		['id'] = 209,
		['chestName'] = "光明神兽",
		['technologyAttribute'] = "2091;2092",
		['award'] = "1&2&10000;2&1002&9;1&3&100",
	};
		['210'] = {
		['id'] = 210,
		['chestName'] = "小火龟",
		['technologyAttribute'] = "2101;2102;2103",
		['award'] = "1&2&10000;2&1002&10;1&3&100",
	};
		['211'] = {
		['id'] = 211,
		['chestName'] = "水泡鱼",
		['technologyAttribute'] = "2111;2112;2113;2114",
		['award'] = "1&2&10000;2&1002&11;1&3&100",
	};
		['212'] = {
		['id'] = 212,
		['chestName'] = "雷霆鼠",
		['technologyAttribute'] = "2121",
		['award'] = "1&2&10000;2&1002&12;1&3&100",
	};
		['213'] = {
		['id'] = 213,
		['chestName'] = "冰晶狐",
		['technologyAttribute'] = "2131;2132",
		['award'] = "1&2&10000;2&1002&13;1&3&100",
	};
		['214'] = {
		['id'] = 214,
		['chestName'] = "火焰龙",
		['technologyAttribute'] = "2141;2142;2143",
		['award'] = "1&2&10000;2&1002&14;1&3&100",
	};
		['215'] = {
		['id'] = 215,
		['chestName'] = "毒牙蛇",
		['technologyAttribute'] = "2151;2152;2153;2154",
		['award'] = "1&2&10000;2&1002&15;1&3&100",
	};
		['301'] = {
		['id'] = 301,
		['chestName'] = "炎魔",
		['technologyAttribute'] = "3011;3012",
		['award'] = "1&2&15000;2&1002&1;1&3&100",
	};
		['302'] = {
		['id'] = 302,
		['chestName'] = "冰霜巨人",
		['technologyAttribute'] = "3021;3022;3023",
		['award'] = "1&2&15000;2&1002&2;1&3&100",
	};
		['303'] = {
		['id'] = 303,
		['chestName'] = "剧毒女王",
		['technologyAttribute'] = "3031;3032;3033;3034",
		['award'] = "1&2&15000;2&1002&3;1&3&100",
	};
		['304'] = {
		['id'] = 304,
		['chestName'] = "治愈天使",
		['technologyAttribute'] = "3041",
		['award'] = "1&2&15000;2&1002&4;1&3&100",
	};
		['305'] = {
		['id'] = 305,
		['chestName'] = "混沌魔王",
		['technologyAttribute'] = "3051;3052",
		['award'] = "1&2&15000;2&1002&5;1&3&100",
	};
		['306'] = {
		['id'] = 306,
		['chestName'] = "光明神兽",
		['technologyAttribute'] = "3061;3062;3063",
		['award'] = "1&2&15000;2&1002&6;1&3&100",
	};
		['307'] = {
		['id'] = 307,
		['chestName'] = "小火龟",
		['technologyAttribute'] = "3071;3072;3073;3074",
		['award'] = "1&2&15000;2&1002&7;1&3&100",
	};
		['308'] = {
		['id'] = 308,
		['chestName'] = "水泡鱼",
		['technologyAttribute'] = "3081",
		['award'] = "1&2&15000;2&1002&8;1&3&100",
	};
		['309'] = {
		['id'] = 309,
		['chestName'] = "雷霆鼠",
		['technologyAttribute'] = "3091;3092",
		['award'] = "1&2&15000;2&1002&9;1&3&100",
	};
		['310'] = {
		['id'] = 310,
		['chestName'] = "冰晶狐",
		['technologyAttribute'] = "3101;3102;3103",
		['award'] = "1&2&15000;2&1002&10;1&3&100",
	};
		['311'] = {
		['id'] = 311,
		['chestName'] = "火焰龙",
		['technologyAttribute'] = "3111;3112;3113;3114",
		['award'] = "1&2&15000;2&1002&11;1&3&100",
	};
		['312'] = {
		['id'] = 312,
		['chestName'] = "毒牙蛇",
		['technologyAttribute'] = "3121",
		['award'] = "1&2&15000;2&1002&12;1&3&100",
	};
		['313'] = {
		['id'] = 313,
		['chestName'] = "暗影狼",
		['technologyAttribute'] = "3131;3132",
		['award'] = "1&2&15000;2&1002&13;1&3&100",
	};
		['314'] = {
		['id'] = 314,
		['chestName'] = "圣光鹿",
		['technologyAttribute'] = "3141;3142;3143",
		['award'] = "1&2&15000;2&1002&14;1&3&100",
	};
		['315'] = {
		['id'] = 315,
		['chestName'] = "深海鲸",
		['technologyAttribute'] = "3151;3152;3153;3154",
		['award'] = "1&2&15000;2&1002&15;1&3&100",
	};
		['401'] = {
		['id'] = 401,
		['chestName'] = "治愈天使",
		['technologyAttribute'] = "4011;4012",
		['award'] = "1&2&20000;2&1002&1;1&3&100",
	};
		['402'] = {
		['id'] = 402,
		['chestName'] = "混沌魔王",
		['technologyAttribute'] = "4021;4022;4023",
		['award'] = "1&2&20000;2&1002&2;1&3&100",
	};
		['403'] = {
		['id'] = 403,
		['chestName'] = "光明神兽",
		['technologyAttribute'] = "4031;4032;4033;4034",
		['award'] = "1&2&20000;2&1002&3;1&3&100",
	};
		['404'] = {
		['id'] = 404,
		['chestName'] = "小火龟",
		['technologyAttribute'] = "4041",
		['award'] = "1&2&20000;2&1002&4;1&3&100",
	};
		['405'] = {
		['id'] = 405,
		['chestName'] = "水泡鱼",
		['technologyAttribute'] = "4051;4052",
		['award'] = "1&2&20000;2&1002&5;1&3&100",
	};
		['406'] = {
		['id'] = 406,
		['chestName'] = "雷霆鼠",
		['technologyAttribute'] = "4061;4062;4063",
		['award'] = "1&2&20000;2&1002&6;1&3&100",
	};
		['407'] = {
		['id'] = 407,
		['chestName'] = "冰晶狐",
		['technologyAttribute'] = "4071;4072;4073;4074",
		['award'] = "1&2&20000;2&1002&7;1&3&100",
	};
		['408'] = {
		['id'] = 408,
		['chestName'] = "火焰龙",
		['technologyAttribute'] = "4081",
		['award'] = "1&2&20000;2&1002&8;1&3&100",
	};
		['409'] = {
		['id'] = 409,
		['chestName'] = "毒牙蛇",
		['technologyAttribute'] = "4091;4092",
		['award'] = "1&2&20000;2&1002&9;1&3&100",
	};
		['410'] = {
		['id'] = 410,
		['chestName'] = "暗影狼",
		['technologyAttribute'] = "4101;4102;4103",
		['award'] = "1&2&20000;2&1002&10;1&3&100",
	};
		['411'] = {
		['id'] = 411,
		['chestName'] = "圣光鹿",
		['technologyAttribute'] = "4111;4112;4113;4114",
		['award'] = "1&2&20000;2&1002&11;1&3&100",
	};
		['412'] = {
		['id'] = 412,
		['chestName'] = "深海鲸",
		['technologyAttribute'] = "4121",
		['award'] = "1&2&20000;2&1002&12;1&3&100",
	};
		['413'] = {
		['id'] = 413,
		['chestName'] = "雷鸣鹰",
		['technologyAttribute'] = "4131;4132",
		['award'] = "1&2&20000;2&1002&13;1&3&100",
	};
		['414'] = {
		['id'] = 414,
		['chestName'] = "炎魔",
		['technologyAttribute'] = "4141;4142;4143",
		['award'] = "1&2&20000;2&1002&14;1&3&100",
	};
		['415'] = {
		['id'] = 415,
		['chestName'] = "冰霜巨人",
		['technologyAttribute'] = "4151;4152;4153;4154",
		['award'] = "1&2&20000;2&1002&15;1&3&100",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TechnologyChestConfig") .. tostring(key)) end})
return t