local t={
		['1'] = {
		['id'] = 1,
		['name'] = "力量核心",
		['needLv'] = 30,
		['technologyChest'] = "101;102;103;104;105;106;107;108;109;110;111;112;113;114;115",
		['award'] = "1&1&200;2&1009&1",
	};
		['2'] = {
		['id'] = 2,
		['name'] = "守护核心",
		['needLv'] = 40,
		['technologyChest'] = "201;202;203;204;205;206;207;208;209;210;211;212;213;214;215",
		['award'] = "1&1&400;2&1009&2",
	};
		['3'] = {
		['id'] = 3,
		['name'] = "智慧核心",
		['needLv'] = 50,
		['technologyChest'] = "301;302;303;304;305;306;307;308;309;310;311;312;313;314;315",
		['award'] = "1&1&600;2&1009&3",
	};
		['4'] = {
		['id'] = 4,
		['name'] = "传说核心",
		['needLv'] = 60,
		['technologyChest'] = "401;402;403;404;405;406;407;408;409;410;411;412;413;414;415",
		['award'] = "1&1&800;2&1009&4",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TechnologyConfig") .. tostring(key)) end})
return t