local t={
		['30010'] = {
		['id'] = 30010,
		['monsterId'] = 3001,
		['reincarnation'] = 0,
		['skill'] = 610011,
		['bigSkill'] = 610012,
		['monsterGift'] = "10010;20010;30010;40010;50010;60010;70010",
	};
		['30020'] = {
		['id'] = 30020,
		['monsterId'] = 3002,
		['reincarnation'] = 0,
		['skill'] = 610021,
		['bigSkill'] = 610022,
		['monsterGift'] = "10020;20020;30020;40020;50020;60020;70020",
	};
		['40010'] = {
		['id'] = 40010,
		['monsterId'] = 4001,
		['reincarnation'] = 0,
		['skill'] = 610031,
		['bigSkill'] = 610032,
		['monsterGift'] = "10030;20030;30030;40030;50030;60030;70030",
	};
		['40020'] = {
		['id'] = 40020,
		['monsterId'] = 4002,
		['reincarnation'] = 0,
		['skill'] = 610041,
		['bigSkill'] = 610042,
		['monsterGift'] = "10040;20040;30040;40040;50040;60040;70040",
	};
		['40030'] = {
		['id'] = 40030,
		['monsterId'] = 4003,
		['reincarnation'] = 0,
		['skill'] = 610051,
		['bigSkill'] = 610052,
		['monsterGift'] = "10050;20050;30050;40050;50050;60050;70050",
	};
		['40040'] = {
		['id'] = 40040,
		['monsterId'] = 4004,
		['reincarnation'] = 0,
		['skill'] = 610061,
		['bigSkill'] = 610062,
		['monsterGift'] = "10060;20060;30060;40060;50060;60060;70060",
	};
		['50010'] = {
		['id'] = 50010,
		['monsterId'] = 5001,
		['reincarnation'] = 0,
		['skill'] = 610071,
		['bigSkill'] = 610072,
		['monsterGift'] = "10070;20070;30070;40070;50070;60070;70070",
	};
		['50020'] = {
		['id'] = 50020,
		['monsterId'] = 5002,
		['reincarnation'] = 0,
		['skill'] = 610081,
		['bigSkill'] = 610082,
		['monsterGift'] = "10080;20080;30080;40080;50080;60080;70080",
	};
		['50030'] = {
		['id'] = 50030,
		['monsterId'] = 5003,
		['reincarnation'] = 0,
		['skill'] = 610091,
		['bigSkill'] = 610092,
		['monsterGift'] = "10090;20090;30090;40090;50090;60090;70090",
	};
		['50040'] = {
		['id'] = 50040,
		['monsterId'] = 5004,
		['reincarnation'] = 0,
		['skill'] = 610101,
		['bigSkill'] = 610102,
		['monsterGift'] = "10100;20100;30100;40100;50100;60100;70100",
	};
		['50050'] = {
		['id'] = 50050,
		['monsterId'] = 5005,
		['reincarnation'] = 0,
		['skill'] = 610111,
		['bigSkill'] = 610112,
		['monsterGift'] = "10110;20110;30110;40110;50110;60110;70110",
	};
		['60010'] = {
		['id'] = 60010,
		['monsterId'] = 6001,
		['reincarnation'] = 0,
		['skill'] = 610121,
		['bigSkill'] = 610122,
		['monsterGift'] = "10120;20120;30120;40120;50120;60120;70120",
	};
		['60020'] = {
		['id'] = 60020,
		['monsterId'] = 6002,
		['reincarnation'] = 0,
		['skill'] = 610131,
		['bigSkill'] = 610132,
		['monsterGift'] = "10130;20130;30130;40130;50130;60130;70130",
	};
		['60030'] = {
		['id'] = 60030,
		['monsterId'] = 6003,
		['reincarnation'] = 0,
		['skill'] = 610141,
		['bigSkill'] = 610142,
		['monsterGift'] = "10140;20140;30140;40140;50140;60140;70140",
	};
		['70010'] = {
		['id'] = 70010,
		['monsterId'] = 7001,
		['reincarnation'] = 0,
		['skill'] = 610151,
		['bigSkill'] = 610152,
		['monsterGift'] = "10150;20150;30150;40150;50150;60150;70150",
	};
		['70011'] = {
		['id'] = 70011,
		['monsterId'] = 7001,
		['reincarnation'] = 1,
		['skill'] = 610151,
		['bigSkill'] = 610152,
		['monsterGift'] = "30151;50151;70151",
	};
		['70020'] = {
		['id'] = 70020,
		['monsterId'] = 7002,
		['reincarnation'] = 0,
		['skill'] = 610161,
		['bigSkill'] = 610162,
		['monsterGift'] = "10160;20160;30160;40160;50160;60160;70160",
	};
		['70021'] = {
		['id'] = 70021,
		['monsterId'] = 7002,
		['reincarnation'] = 1,
		['skill'] = 610161,
		['bigSkill'] = 610162,
		['monsterGift'] = "30161;50161;70161",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterReincarnationConfig") .. tostring(key)) end})
return t