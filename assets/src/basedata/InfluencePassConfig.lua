local t={
		['600101'] = {
		['id'] = 600101,
		['icon'] = "ui/resource/cards/card40011.png",
		['award'] = "1&10&60",
		['totalContribution'] = 1000,
		['baseMonsterTeamId'] = 900101,
	};
		['600102'] = {
		['id'] = 600102,
		['icon'] = "ui/resource/cards/card40021.png",
		['award'] = "1&10&70",
		['totalContribution'] = 1000,
		['baseMonsterTeamId'] = 900102,
	};
		['600103'] = {
		['id'] = 600103,
		['icon'] = "ui/resource/cards/card40031.png",
		['award'] = "1&10&80",
		['totalContribution'] = 1000,
		['baseMonsterTeamId'] = 900103,
	};
		['600104'] = {
		['id'] = 600104,
		['icon'] = "ui/resource/cards/card40041.png",
		['award'] = "1&10&90",
		['totalContribution'] = 1000,
		['baseMonsterTeamId'] = 900104,
	};
		['600201'] = {
		['id'] = 600201,
		['icon'] = "ui/resource/cards/card40021.png",
		['award'] = "1&10&110",
		['totalContribution'] = 2000,
		['baseMonsterTeamId'] = 900201,
	};
		['600202'] = {
		['id'] = 600202,
		['icon'] = "ui/resource/cards/card40031.png",
		['award'] = "1&10&120",
		['totalContribution'] = 2000,
		['baseMonsterTeamId'] = 900202,
	};
		['600203'] = {
		['id'] = 600203,
		['icon'] = "ui/resource/cards/card40041.png",
		['award'] = "1&10&130",
		['totalContribution'] = 2000,
		['baseMonsterTeamId'] = 900203,
	};
		['600204'] = {
		['id'] = 600204,
		['icon'] = "ui/resource/cards/card50011.png",
		['award'] = "1&10&140",
		['totalContribution'] = 2000,
		['baseMonsterTeamId'] = 900204,
	};
		['600301'] = {
		['id'] = 600301,
		['icon'] = "ui/resource/cards/card40031.png",
		['award'] = "1&10&160",
		['totalContribution'] = 3000,
		['baseMonsterTeamId'] = 900301,
	};
		['600302'] = {
		['id'] = 600302,
		['icon'] = "ui/resource/cards/card40041.png",
		['award'] = "1&10&170",
		['totalContribution'] = 3000,
		['baseMonsterTeamId'] = 900302,
	};
		['600303'] = {
		['id'] = 600303,
		['icon'] = "ui/resource/cards/card50011.png",
		['award'] = "1&10&180",
		['totalContribution'] = 3000,
		['baseMonsterTeamId'] = 900303,
	};
		['600304'] = {
		['id'] = 600304,
		['icon'] = "ui/resource/cards/card50021.png",
		['award'] = "1&10&190",
		['totalContribution'] = 3000,
		['baseMonsterTeamId'] = 900304,
	};
		['600401'] = {
		['id'] = 600401,
		['icon'] = "ui/resource/cards/card40041.png",
		['award'] = "1&10&210",
		['totalContribution'] = 4000,
		['baseMonsterTeamId'] = 900401,
	};
		['600402'] = {
		['id'] = 600402,
		['icon'] = "ui/resource/cards/card50011.png",
		['award'] = "1&10&220",
		['totalContribution'] = 4000,
		['baseMonsterTeamId'] = 900402,
	};
		['600403'] = {
		['id'] = 600403,
		['icon'] = "ui/resource/cards/card50021.png",
		['award'] = "1&10&230",
		['totalContribution'] = 4000,
		['baseMonsterTeamId'] = 900403,
	};
		['600404'] = {
		['id'] = 600404,
		['icon'] = "ui/resource/cards/card50031.png",
		['award'] = "1&10&240",
		['totalContribution'] = 4000,
		['baseMonsterTeamId'] = 900404,
	};
		['600501'] = {
		['id'] = 600501,
		['icon'] = "ui/resource/cards/card50011.png",
		['award'] = "1&10&260",
		['totalContribution'] = 5000,
		['baseMonsterTeamId'] = 900501,
	};
		['600502'] = {
		['id'] = 600502,
		['icon'] = "ui/resource/cards/card50021.png",
		['award'] = "1&10&270",
		['totalContribution'] = 5000,
		['baseMonsterTeamId'] = 900502,
	};
		['600503'] = {
		['id'] = 600503,
		['icon'] = "ui/resource/cards/card50031.png",
		['award'] = "1&10&280",
		['totalContribution'] = 5000,
		['baseMonsterTeamId'] = 900503,
	};
		['600504'] = {
		['id'] = 600504,
		['icon'] = "ui/resource/cards/card50041.png",
		['award'] = "1&10&290",
		['totalContribution'] = 5000,
		['baseMonsterTeamId'] = 900504,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "InfluencePassConfig") .. tostring(key)) end})
return t