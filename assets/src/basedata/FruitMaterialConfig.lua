local t={
		['101'] = {
		['id'] = 101,
		['name'] = "1星面粉",
		['icon'] = "ui/resource/foodstuff/food101.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['102'] = {
		['id'] = 102,
		['name'] = "1星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food102.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['103'] = {
		['id'] = 103,
		['name'] = "1星牛奶",
		['icon'] = "ui/resource/foodstuff/food103.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['104'] = {
		['id'] = 104,
		['name'] = "1星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food104.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['105'] = {
		['id'] = 105,
		['name'] = "1星青菜",
		['icon'] = "ui/resource/foodstuff/food105.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['106'] = {
		['id'] = 106,
		['name'] = "1星土豆",
		['icon'] = "ui/resource/foodstuff/food106.png",
		['star'] = 1,
		['sell'] = 50,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['201'] = {
		['id'] = 201,
		['name'] = "2星面粉",
		['icon'] = "ui/resource/foodstuff/food201.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['202'] = {
		['id'] = 202,
		['name'] = "2星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food202.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['203'] = {
		['id'] = 203,
		['name'] = "2星牛奶",
		['icon'] = "ui/resource/foodstuff/food203.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['204'] = {
		['id'] = 204,
		['name'] = "2星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food204.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['205'] = {
		['id'] = 205,
		['name'] = "2星青菜",
		['icon'] = "ui/resource/foodstuff/food205.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['206'] = {
		['id'] = 206,
		['name'] = "2星土豆",
		['icon'] = "ui/resource/foodstuff/food206.png",
		['star'] = 2,
		['sell'] = 100,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['301'] = {
		['id'] = 301,
		['name'] = "3星面粉",
		['icon'] = "ui/resource/foodstuff/food301.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['302'] = {
		['id'] = 302,
		['name'] = "3星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food302.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['303'] = {
		['id'] = 303,
		['name'] = "3星牛奶",
		['icon'] = "ui/resource/foodstuff/food303.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['304'] = {
		['id'] = 304,
		['name'] = "3星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food304.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['305'] = {
		['id'] = 305,
		['name'] = "3星青菜",
		['icon'] = "ui/resource/foodstuff/food305.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['306'] = {
		['id'] = 306,
		['name'] = "3星土豆",
		['icon'] = "ui/resource/foodstuff/food306.png",
		['star'] = 3,
		['sell'] = 150,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['401'] = {
		['id'] = 401,
		['name'] = "4星面粉",
		['icon'] = "ui/resource/foodstuff/food401.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['402'] = {
		['id'] = 402,
		['name'] = "4星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food402.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['403'] = {
		['id'] = 403,
		['name'] = "4星牛奶",
		['icon'] = "ui/resource/foodstuff/food403.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['404'] = {
		['id'] = 404,
		['name'] = "4星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food404.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['405'] = {
		['id'] = 405,
		['name'] = "4星青菜",
		['icon'] = "ui/resource/foodstuff/food405.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['406'] = {
		['id'] = 406,
		['name'] = "4星土豆",
		['icon'] = "ui/resource/foodstuff/food406.png",
		['star'] = 4,
		['sell'] = 200,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['501'] = {
		['id'] = 501,
		['name'] = "5星面粉",
		['icon'] = "ui/resource/foodstuff/food501.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['502'] = {
		['id'] = 502,
		['name'] = "5星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food502.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['503'] = {
		['id'] = 503,
		['name'] = "5星牛奶",
		['icon'] = "ui/resource/foodstuff/food503.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['504'] = {
		['id'] = 504,
		['name'] = "5星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food504.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['505'] = {
		['id'] = 505,
		['name'] = "5星青菜",
		['icon'] = "ui/resource/foodstuff/food505.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['506'] = {
		['id'] = 506,
		['name'] = "5星土豆",
		['icon'] = "ui/resource/foodstuff/food506.png",
		['star'] = 5,
		['sell'] = 250,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['601'] = {
		['id'] = 601,
		['name'] = "6星面粉",
		['icon'] = "ui/resource/foodstuff/food601.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['602'] = {
		['id'] = 602,
		['name'] = "6星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food602.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['603'] = {
		['id'] = 603,
		['name'] = "6星牛奶",
		['icon'] = "ui/resource/foodstuff/food603.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['604'] = {
		['id'] = 604,
		['name'] = "6星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food604.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['605'] = {
		['id'] = 605,
		['name'] = "6星青菜",
		['icon'] = "ui/resource/foodstuff/food605.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['606'] = {
		['id'] = 606,
		['name'] = "6星土豆",
		['icon'] = "ui/resource/foodstuff/food606.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['607'] = {
		['id'] = 607,
		['name'] = "6星牛肉",
		['icon'] = "ui/resource/foodstuff/food607.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['608'] = {
		['id'] = 608,
		['name'] = "6星海鲜",
		['icon'] = "ui/resource/foodstuff/food608.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['609'] = {
		['id'] = 609,
		['name'] = "6星松露",
		['icon'] = "ui/resource/foodstuff/food609.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['610'] = {
		['id'] = 610,
		['name'] = "6星燕窝",
		['icon'] = "ui/resource/foodstuff/food610.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['611'] = {
		['id'] = 611,
		['name'] = "6星鱼翅",
		['icon'] = "ui/resource/foodstuff/food611.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['612'] = {
		['id'] = 612,
		['name'] = "6星熊掌",
		['icon'] = "ui/resource/foodstuff/food612.png",
		['star'] = 6,
		['sell'] = 300,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['701'] = {
		['id'] = 701,
		['name'] = "7星面粉",
		['icon'] = "ui/resource/foodstuff/food701.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['702'] = {
		['id'] = 702,
		['name'] = "7星鸡蛋",
		['icon'] = "ui/resource/foodstuff/food702.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['703'] = {
		['id'] = 703,
		['name'] = "7星牛奶",
		['icon'] = "ui/resource/foodstuff/food703.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['704'] = {
		['id'] = 704,
		['name'] = "7星蜂蜜",
		['icon'] = "ui/resource/foodstuff/food704.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['705'] = {
		['id'] = 705,
		['name'] = "7星青菜",
		['icon'] = "ui/resource/foodstuff/food705.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['706'] = {
		['id'] = 706,
		['name'] = "7星土豆",
		['icon'] = "ui/resource/foodstuff/food706.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['707'] = {
		['id'] = 707,
		['name'] = "7星牛肉",
		['icon'] = "ui/resource/foodstuff/food707.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
		['708'] = {
		['id'] = 708,
		['name'] = "7星海鲜",
		['icon'] = "ui/resource/foodstuff/food708.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100104",
		['livenessMoney'] = 0,
	};
		['709'] = {
		['id'] = 709,
		['name'] = "7星松露",
		['icon'] = "ui/resource/foodstuff/food709.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100105",
		['livenessMoney'] = 0,
	};
		['710'] = {
		['id'] = 710,
		['name'] = "7星燕窝",
		['icon'] = "ui/resource/foodstuff/food710.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100101",
		['livenessMoney'] = 0,
	};
		['711'] = {
		['id'] = 711,
		['name'] = "7星鱼翅",
		['icon'] = "ui/resource/foodstuff/food711.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100102",
		['livenessMoney'] = 0,
	};
		['712'] = {
		['id'] = 712,
		['name'] = "7星熊掌",
		['icon'] = "ui/resource/foodstuff/food712.png",
		['star'] = 7,
		['sell'] = 350,
		['getGotoId'] = "20060;100103",
		['livenessMoney'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "FruitMaterialConfig") .. tostring(key)) end})
return t