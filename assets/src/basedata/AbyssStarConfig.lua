local t={
		['1'] = {
		['id'] = 1,
		['difficulty'] = 1,
		['needFight'] = 0,
		['randomAward'] = "4011;4012;4013;4014",
		['chestRandomAward'] = "4111;4112;4113",
		['chestNeedMoney'] = "20;40;60;100;150;200",
	};
		['2'] = {
		['id'] = 2,
		['difficulty'] = 2,
		['needFight'] = 30000,
		['randomAward'] = "4021;4022;4023;4024",
		['chestRandomAward'] = "4121;4122;4123",
		['chestNeedMoney'] = "20;40;60;100;150;200",
	};
		['3'] = {
		['id'] = 3,
		['difficulty'] = 3,
		['needFight'] = 80000,
		['randomAward'] = "4031;4032;4033;4034",
		['chestRandomAward'] = "4131;4132;4133",
		['chestNeedMoney'] = "20;40;60;100;150;200",
	};
		['4'] = {
		['id'] = 4,
		['difficulty'] = 4,
		['needFight'] = 150000,
		['randomAward'] = "4041;4042;4043;4044",
		['chestRandomAward'] = "4141;4142;4143",
		['chestNeedMoney'] = "20;40;60;100;150;200",
	};
		['5'] = {
		['id'] = 5,
		['difficulty'] = 5,
		['needFight'] = 300000,
		['randomAward'] = "4051;4052;4053;4054",
		['chestRandomAward'] = "4151;4152;4153",
		['chestNeedMoney'] = "20;40;60;100;150;200",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AbyssStarConfig") .. tostring(key)) end})
return t