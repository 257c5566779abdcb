local t={
		['1'] = {
		['id'] = 1,
		['costRMB'] = 648,
		['getDiamonds'] = 6480,
		['name'] = "一大箱钻石",
		['icon'] = "ui/resource/shop/recharge1.png",
	};
		['2'] = {
		['id'] = 2,
		['costRMB'] = 328,
		['getDiamonds'] = 3280,
		['name'] = "一箱钻石",
		['icon'] = "ui/resource/shop/recharge2.png",
	};
		['3'] = {
		['id'] = 3,
		['costRMB'] = 200,
		['getDiamonds'] = 2000,
		['name'] = "终身卡",
		['icon'] = "ui/resource/shop/recharge3.png",
	};
		['4'] = {
		['id'] = 4,
		['costRMB'] = 100,
		['getDiamonds'] = 1000,
		['name'] = "一袋钻石",
		['icon'] = "ui/resource/shop/recharge4.png",
	};
		['5'] = {
		['id'] = 5,
		['costRMB'] = 30,
		['getDiamonds'] = 300,
		['name'] = "月卡",
		['icon'] = "ui/resource/shop/recharge5.png",
	};
		['6'] = {
		['id'] = 6,
		['costRMB'] = 6,
		['getDiamonds'] = 60,
		['name'] = "一把钻石",
		['icon'] = "ui/resource/shop/recharge6.png",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "RechargeConfig") .. tostring(key)) end})
return t