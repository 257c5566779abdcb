local t={
		['1'] = {
		['id'] = 1,
		['difficulty'] = 1,
		['rank'] = 1,
		['awardMoney'] = 500,
	};
		['2'] = {
		['id'] = 2,
		['difficulty'] = 1,
		['rank'] = 2,
		['awardMoney'] = 450,
	};
		['3'] = {
		['id'] = 3,
		['difficulty'] = 1,
		['rank'] = 3,
		['awardMoney'] = 400,
	};
		['4'] = {
		['id'] = 4,
		['difficulty'] = 1,
		['rank'] = 4,
		['awardMoney'] = 350,
	};
		['5'] = {
		['id'] = 5,
		['difficulty'] = 1,
		['rank'] = 5,
		['awardMoney'] = 300,
	};
		['6'] = {
		['id'] = 6,
		['difficulty'] = 1,
		['rank'] = 6,
		['awardMoney'] = 250,
	};
		['7'] = {
		['id'] = 7,
		['difficulty'] = 1,
		['rank'] = 7,
		['awardMoney'] = 200,
	};
		['8'] = {
		['id'] = 8,
		['difficulty'] = 1,
		['rank'] = 8,
		['awardMoney'] = 150,
	};
		['9'] = {
		['id'] = 9,
		['difficulty'] = 1,
		['rank'] = 9,
		['awardMoney'] = 100,
	};
		['10'] = {
		['id'] = 10,
		['difficulty'] = 1,
		['rank'] = 10,
		['awardMoney'] = 50,
	};
		['11'] = {
		['id'] = 11,
		['difficulty'] = 2,
		['rank'] = 1,
		['awardMoney'] = 1000,
	};
		['12'] = {
		['id'] = 12,
		['difficulty'] = 2,
		['rank'] = 2,
		['awardMoney'] = 900,
	};
		['13'] = {
		['id'] = 13,
		['difficulty'] = 2,
		['rank'] = 3,
		['awardMoney'] = 800,
	};
		['14'] = {
		['id'] = 14,
		['difficulty'] = 2,
		['rank'] = 4,
		['awardMoney'] = 700,
	};
		['15'] = {
		['id'] = 15,
		['difficulty'] = 2,
		['rank'] = 5,
		['awardMoney'] = 600,
	};
		['16'] = {
		['id'] = 16,
		['difficulty'] = 2,
		['rank'] = 6,
		['awardMoney'] = 500,
	};
		['17'] = {
		['id'] = 17,
		['difficulty'] = 2,
		['rank'] = 7,
		['awardMoney'] = 400,
	};
		['18'] = {
		['id'] = 18,
		['difficulty'] = 2,
		['rank'] = 8,
		['awardMoney'] = 300,
	};
		['19'] = {
		['id'] = 19,
		['difficulty'] = 2,
		['rank'] = 9,
		['awardMoney'] = 200,
	};
		['20'] = {
		['id'] = 20,
		['difficulty'] = 2,
		['rank'] = 10,
		['awardMoney'] = 100,
	};
		['21'] = {
		['id'] = 21,
		['difficulty'] = 3,
		['rank'] = 1,
		['awardMoney'] = 1500,
	};
		['22'] = {
		['id'] = 22,
		['difficulty'] = 3,
		['rank'] = 2,
		['awardMoney'] = 1350,
	};
		['23'] = {
		['id'] = 23,
		['difficulty'] = 3,
		['rank'] = 3,
		['awardMoney'] = 1200,
	};
		['24'] = {
		['id'] = 24,
		['difficulty'] = 3,
		['rank'] = 4,
		['awardMoney'] = 1050,
	};
		['25'] = {
		['id'] = 25,
		['difficulty'] = 3,
		['rank'] = 5,
		['awardMoney'] = 900,
	};
		['26'] = {
		['id'] = 26,
		['difficulty'] = 3,
		['rank'] = 6,
		['awardMoney'] = 750,
	};
		['27'] = {
		['id'] = 27,
		['difficulty'] = 3,
		['rank'] = 7,
		['awardMoney'] = 600,
	};
		['28'] = {
		['id'] = 28,
		['difficulty'] = 3,
		['rank'] = 8,
		['awardMoney'] = 450,
	};
		['29'] = {
		['id'] = 29,
		['difficulty'] = 3,
		['rank'] = 9,
		['awardMoney'] = 300,
	};
		['30'] = {
		['id'] = 30,
		['difficulty'] = 3,
		['rank'] = 10,
		['awardMoney'] = 150,
	};
		['31'] = {
		['id'] = 31,
		['difficulty'] = 4,
		['rank'] = 1,
		['awardMoney'] = 2000,
	};
		['32'] = {
		['id'] = 32,
		['difficulty'] = 4,
		['rank'] = 2,
		['awardMoney'] = 1800,
	};
		['33'] = {
		['id'] = 33,
		['difficulty'] = 4,
		['rank'] = 3,
		['awardMoney'] = 1600,
	};
		['34'] = {
		['id'] = 34,
		['difficulty'] = 4,
		['rank'] = 4,
		['awardMoney'] = 1400,
	};
		['35'] = {
		['id'] = 35,
		['difficulty'] = 4,
		['rank'] = 5,
		['awardMoney'] = 1200,
	};
		['36'] = {
		['id'] = 36,
		['difficulty'] = 4,
		['rank'] = 6,
		['awardMoney'] = 1000,
	};
		['37'] = {
		['id'] = 37,
		['difficulty'] = 4,
		['rank'] = 7,
		['awardMoney'] = 800,
	};
		['38'] = {
		['id'] = 38,
		['difficulty'] = 4,
		['rank'] = 8,
		['awardMoney'] = 600,
	};
		['39'] = {
		['id'] = 39,
		['difficulty'] = 4,
		['rank'] = 9,
		['awardMoney'] = 400,
	};
		['40'] = {
		['id'] = 40,
		['difficulty'] = 4,
		['rank'] = 10,
		['awardMoney'] = 200,
	};
		['41'] = {
		['id'] = 41,
		['difficulty'] = 5,
		['rank'] = 1,
		['awardMoney'] = 2500,
	};
		['42'] = {
		['id'] = 42,
		['difficulty'] = 5,
		['rank'] = 2,
		['awardMoney'] = 2250,
	};
		['43'] = {
		['id'] = 43,
		['difficulty'] = 5,
		['rank'] = 3,
		['awardMoney'] = 2000,
	};
		['44'] = {
		['id'] = 44,
		['difficulty'] = 5,
		['rank'] = 4,
		['awardMoney'] = 1750,
	};
		['45'] = {
		['id'] = 45,
		['difficulty'] = 5,
		['rank'] = 5,
		['awardMoney'] = 1500,
	};
		['46'] = {
		['id'] = 46,
		['difficulty'] = 5,
		['rank'] = 6,
		['awardMoney'] = 1250,
	};
		['47'] = {
		['id'] = 47,
		['difficulty'] = 5,
		['rank'] = 7,
		['awardMoney'] = 1000,
	};
		['48'] = {
		['id'] = 48,
		['difficulty'] = 5,
		['rank'] = 8,
		['awardMoney'] = 750,
	};
		['49'] = {
		['id'] = 49,
		['difficulty'] = 5,
		['rank'] = 9,
		['awardMoney'] = 500,
	};
		['50'] = {
		['id'] = 50,
		['difficulty'] = 5,
		['rank'] = 10,
		['awardMoney'] = 250,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AbyssRankAwardConfig") .. tostring(key)) end})
return t