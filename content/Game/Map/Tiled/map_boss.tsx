<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_boss" tilewidth="32" tileheight="32" tilecount="160" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="640"/>
 <terraintypes>
  <terrain name="5002" tile="0"/>
  <terrain name="5007" tile="1"/>
  <terrain name="5008" tile="2"/>
  <terrain name="5009" tile="3"/>
  <terrain name="5010" tile="4"/>
  <terrain name="5011" tile="5"/>
  <terrain name="5012" tile="6"/>
  <terrain name="5013" tile="7"/>
  <terrain name="5014" tile="8"/>
  <terrain name="5015" tile="9"/>
  <terrain name="5016" tile="31"/>
  <terrain name="5017" tile="32"/>
  <terrain name="5018" tile="33"/>
  <terrain name="5019" tile="34"/>
  <terrain name="5020" tile="35"/>
  <terrain name="5021" tile="36"/>
  <terrain name="5022" tile="37"/>
  <terrain name="5023" tile="38"/>
  <terrain name="5024" tile="39"/>
  <terrain name="5025" tile="40"/>
  <terrain name="5026" tile="41"/>
  <terrain name="5038" tile="42"/>
  <terrain name="5039" tile="43"/>
  <terrain name="5040" tile="44"/>
  <terrain name="5041" tile="45"/>
 </terraintypes>
</tileset>
