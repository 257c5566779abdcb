local t={
		['1'] = {
		['id'] = 1,
		['days'] = 1,
		['vipLevel'] = 1,
		['goods'] = "2&1008&1",
		['prePrice'] = 100,
		['nowPrice'] = 60,
	};
		['18'] = {
		['id'] = 18,
		['days'] = 2,
		['vipLevel'] = 1,
		['goods'] = "2&1009&1",
		['prePrice'] = 100,
		['nowPrice'] = 60,
	};
		['35'] = {
		['id'] = 35,
		['days'] = 3,
		['vipLevel'] = 1,
		['goods'] = "2&1204&1",
		['prePrice'] = 100,
		['nowPrice'] = 60,
	};
		['2'] = {
		['id'] = 2,
		['days'] = 1,
		['vipLevel'] = 2,
		['goods'] = "2&1008&2",
		['prePrice'] = 200,
		['nowPrice'] = 120,
	};
		['19'] = {
		['id'] = 19,
		['days'] = 2,
		['vipLevel'] = 2,
		['goods'] = "2&1009&2",
		['prePrice'] = 200,
		['nowPrice'] = 120,
	};
		['36'] = {
		['id'] = 36,
		['days'] = 3,
		['vipLevel'] = 2,
		['goods'] = "2&1204&2",
		['prePrice'] = 200,
		['nowPrice'] = 120,
	};
		['3'] = {
		['id'] = 3,
		['days'] = 1,
		['vipLevel'] = 3,
		['goods'] = "2&1008&3",
		['prePrice'] = 300,
		['nowPrice'] = 180,
	};
		['20'] = {
		['id'] = 20,
		['days'] = 2,
		['vipLevel'] = 3,
		['goods'] = "2&1009&3",
		['prePrice'] = 300,
		['nowPrice'] = 180,
	};
		['37'] = {
		['id'] = 37,
		['days'] = 3,
		['vipLevel'] = 3,
		['goods'] = "2&1204&3",
		['prePrice'] = 300,
		['nowPrice'] = 180,
	};
		['4'] = {
		['id'] = 4,
		['days'] = 1,
		['vipLevel'] = 4,
		['goods'] = "2&1008&4",
		['prePrice'] = 400,
		['nowPrice'] = 240,
	};
		['21'] = {
		['id'] = 21,
		['days'] = 2,
		['vipLevel'] = 4,
		['goods'] = "2&1009&4",
		['prePrice'] = 400,
		['nowPrice'] = 240,
	};
		['38'] = {
		['id'] = 38,
		['days'] = 3,
		['vipLevel'] = 4,
		['goods'] = "2&1204&4",
		['prePrice'] = 400,
		['nowPrice'] = 240,
	};
		['5'] = {
		['id'] = 5,
		['days'] = 1,
		['vipLevel'] = 5,
		['goods'] = "2&1008&5",
		['prePrice'] = 500,
		['nowPrice'] = 300,
	};
		['22'] = {
		['id'] = 22,
		['days'] = 2,
		['vipLevel'] = 5,
		['goods'] = "2&1009&5",
		['prePrice'] = 500,
		['nowPrice'] = 300,
	};
		['39'] = {
		['id'] = 39,
		['days'] = 3,
		['vipLevel'] = 5,
		['goods'] = "2&1204&5",
		['prePrice'] = 500,
		['nowPrice'] = 300,
	};
		['6'] = {
		['id'] = 6,
		['days'] = 1,
		['vipLevel'] = 6,
		['goods'] = "2&1008&6",
		['prePrice'] = 600,
		['nowPrice'] = 360,
	};
		['23'] = {
		['id'] = 23,
		['days'] = 2,
		['vipLevel'] = 6,
		['goods'] = "2&1009&6",
		['prePrice'] = 600,
		['nowPrice'] = 360,
	};
		['40'] = {
		['id'] = 40,
		['days'] = 3,
		['vipLevel'] = 6,
		['goods'] = "2&1204&6",
		['prePrice'] = 600,
		['nowPrice'] = 360,
	};
		['7'] = {
		['id'] = 7,
		['days'] = 1,
		['vipLevel'] = 7,
		['goods'] = "2&1008&7",
		['prePrice'] = 700,
		['nowPrice'] = 420,
	};
		['24'] = {
		['id'] = 24,
		['days'] = 2,
		['vipLevel'] = 7,
		['goods'] = "2&1009&7",
		['prePrice'] = 700,
		['nowPrice'] = 420,
	};
		['41'] = {
		['id'] = 41,
		['days'] = 3,
		['vipLevel'] = 7,
		['goods'] = "2&1204&7",
		['prePrice'] = 700,
		['nowPrice'] = 420,
	};
		['8'] = {
		['id'] = 8,
		['days'] = 1,
		['vipLevel'] = 8,
		['goods'] = "2&1008&8",
		['prePrice'] = 800,
		['nowPrice'] = 480,
	};
		['25'] = {
		['id'] = 25,
		['days'] = 2,
		['vipLevel'] = 8,
		['goods'] = "2&1009&8",
		['prePrice'] = 800,
		['nowPrice'] = 480,
	};
		['42'] = {
		['id'] = 42,
		['days'] = 3,
		['vipLevel'] = 8,
		['goods'] = "2&1204&8",
		['prePrice'] = 800,
		['nowPrice'] = 480,
	};
		['9'] = {
		['id'] = 9,
		['days'] = 1,
		['vipLevel'] = 9,
		['goods'] = "2&1008&9",
		['prePrice'] = 900,
		['nowPrice'] = 540,
	};
		['26'] = {
		['id'] = 26,
		['days'] = 2,
		['vipLevel'] = 9,
		['goods'] = "2&1009&9",
		['prePrice'] = 900,
		['nowPrice'] = 540,
	};
		['43'] = {
		['id'] = 43,
		['days'] = 3,
		['vipLevel'] = 9,
		['goods'] = "2&1204&9",
		['prePrice'] = 900,
		['nowPrice'] = 540,
	};
		['10'] = {
		['id'] = 10,
		['days'] = 1,
		['vipLevel'] = 10,
		['goods'] = "2&1008&10",
		['prePrice'] = 1000,
		['nowPrice'] = 600,
	};
		['27'] = {
		['id'] = 27,
		['days'] = 2,
		['vipLevel'] = 10,
		['goods'] = "2&1009&10",
		['prePrice'] = 1000,
		['nowPrice'] = 600,
	};
		['44'] = {
		['id'] = 44,
		['days'] = 3,
		['vipLevel'] = 10,
		['goods'] = "2&1204&10",
		['prePrice'] = 1000,
		['nowPrice'] = 600,
	};
		['11'] = {
		['id'] = 11,
		['days'] = 1,
		['vipLevel'] = 11,
		['goods'] = "2&1008&11",
		['prePrice'] = 1100,
		['nowPrice'] = 660,
	};
		['28'] = {
		['id'] = 28,
		['days'] = 2,
		['vipLevel'] = 11,
		['goods'] = "2&1009&11",
		['prePrice'] = 1100,
		['nowPrice'] = 660,
	};
		['45'] = {
		['id'] = 45,
		['days'] = 3,
		['vipLevel'] = 11,
		['goods'] = "2&1204&11",
		['prePrice'] = 1100,
		['nowPrice'] = 660,
	};
		['12'] = {
		['id'] = 12,
		['days'] = 1,
		['vipLevel'] = 12,
		['goods'] = "2&1008&12",
		['prePrice'] = 1200,
		['nowPrice'] = 720,
	};
		['29'] = {
		['id'] = 29,
		['days'] = 2,
		['vipLevel'] = 12,
		['goods'] = "2&1009&12",
		['prePrice'] = 1200,
		['nowPrice'] = 720,
	};
		['46'] = {
		['id'] = 46,
		['days'] = 3,
		['vipLevel'] = 12,
		['goods'] = "2&1204&12",
		['prePrice'] = 1200,
		['nowPrice'] = 720,
	};
		['13'] = {
		['id'] = 13,
		['days'] = 1,
		['vipLevel'] = 13,
		['goods'] = "2&1008&13",
		['prePrice'] = 1300,
		['nowPrice'] = 780,
	};
		['30'] = {
		['id'] = 30,
		['days'] = 2,
		['vipLevel'] = 13,
		['goods'] = "2&1009&13",
		['prePrice'] = 1300,
		['nowPrice'] = 780,
	};
		['47'] = {
		['id'] = 47,
		['days'] = 3,
		['vipLevel'] = 13,
		['goods'] = "2&1204&13",
		['prePrice'] = 1300,
		['nowPrice'] = 780,
	};
		['14'] = {
		['id'] = 14,
		['days'] = 1,
		['vipLevel'] = 14,
		['goods'] = "2&1008&14",
		['prePrice'] = 1400,
		['nowPrice'] = 840,
	};
		['31'] = {
		['id'] = 31,
		['days'] = 2,
		['vipLevel'] = 14,
		['goods'] = "2&1009&14",
		['prePrice'] = 1400,
		['nowPrice'] = 840,
	};
		['48'] = {
		['id'] = 48,
		['days'] = 3,
		['vipLevel'] = 14,
		['goods'] = "2&1204&14",
		['prePrice'] = 1400,
		['nowPrice'] = 840,
	};
		['15'] = {
		['id'] = 15,
		['days'] = 1,
		['vipLevel'] = 15,
		['goods'] = "2&1008&15",
		['prePrice'] = 1500,
		['nowPrice'] = 900,
	};
		['32'] = {
		['id'] = 32,
		['days'] = 2,
		['vipLevel'] = 15,
		['goods'] = "2&1009&15",
		['prePrice'] = 1500,
		['nowPrice'] = 900,
	};
		['49'] = {
		['id'] = 49,
		['days'] = 3,
		['vipLevel'] = 15,
		['goods'] = "2&1204&15",
		['prePrice'] = 1500,
		['nowPrice'] = 900,
	};
		['16'] = {
		['id'] = 16,
		['days'] = 1,
		['vipLevel'] = 16,
		['goods'] = "2&1008&16",
		['prePrice'] = 1600,
		['nowPrice'] = 960,
	};
		['33'] = {
		['id'] = 33,
		['days'] = 2,
		['vipLevel'] = 16,
		['goods'] = "2&1009&16",
		['prePrice'] = 1600,
		['nowPrice'] = 960,
	};
		['50'] = {
		['id'] = 50,
		['days'] = 3,
		['vipLevel'] = 16,
		['goods'] = "2&1204&16",
		['prePrice'] = 1600,
		['nowPrice'] = 960,
	};
		['17'] = {
		['id'] = 17,
		['days'] = 1,
		['vipLevel'] = 17,
		['goods'] = "2&1008&17",
		['prePrice'] = 1700,
		['nowPrice'] = 1020,
	};
		['34'] = {
		['id'] = 34,
		['days'] = 2,
		['vipLevel'] = 17,
		['goods'] = "2&1009&17",
		['prePrice'] = 1700,
		['nowPrice'] = 1020,
	};
		['51'] = {
		['id'] = 51,
		['days'] = 3,
		['vipLevel'] = 17,
		['goods'] = "2&1204&17",
		['prePrice'] = 1700,
		['nowPrice'] = 1020,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "VipShopConfig") .. tostring(key)) end})
return t